#pragma once

#include <array>

#include "dsp/WTOscBase.h"
#include "dsp/ZSPannedGain.h"

/// The weights of harmonics 2 to 6.
using ZSHarmonicLevels = std::array<double, 5>;

/// The oscillator of one partial. Its process operations add to their outputs.
class ZSOsc final : public tkDSP::WTOscBase {
 public:
  using WTOscBase::WTOscBase;

  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }

  void Process(double& out);
  void ProcessStereo(double& left, double& right);
  void ProcessHarmonics(double& out, const ZSHarmonicLevels& levels);
  void ProcessStereoHarmonics(double& left, double& right, const ZSHarmonicLevels& levels);

 private:
  ZSPannedGain gain_;
};
