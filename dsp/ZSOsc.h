/*
 * Joins a wavetable oscillator to a pair of smoothed gains, so that targets set at control rate
 * are reached gradually at audio rate.
 */
#pragma once

#include "dsp/WTOscBase.h"
#include "dsp/ZSHarmonics.h"
#include "dsp/ZSPannedGain.h"

/// The oscillator of one partial. Its process operations add to their outputs.
class ZSOsc final : public tkDSP::WTOscBase {
 public:
  using WTOscBase::WTOscBase;

  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }

  void Process(tkDSP::Output out);
  void ProcessStereo(tkDSP::Output left, tkDSP::Output right);
  // Prepare must have covered at least as many frames in this run.
  void ProcessHarmonics(tkDSP::Output out, const ZSHarmonics& harmonics);
  void ProcessStereoHarmonics(tkDSP::Output left, tkDSP::Output right,
                              const ZSHarmonics& harmonics);

 private:
  ZSPannedGain gain_;
};
