#pragma once

#include "dsp/DelaylineBase.h"
#include "dsp/ZSPannedGain.h"
#include "dsp/ZSSmoother.h"

/// The flanger's unit: a feedback comb that rings at one partial's pitch. Its process operations
/// add to their outputs.
class ZSComb final : public tkDSP::DelaylineBase {
 public:
  ZSComb();

  void SetSampleRate(double sampleRate) override;
  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }

  void Process(tkDSP::Input in, tkDSP::Output out);
  void ProcessStereo(tkDSP::Input in, tkDSP::Output left, tkDSP::Output right);

 private:
  tkDSP::RunBuffer Filter(tkDSP::Input in);

  ZSPannedGain gain_;
  ZSSmoother delaySmoother_;
  double dcPole_ = 0.0;
  double dcInput_ = 0.0;
  double dcOutput_ = 0.0;
};
