#pragma once

#include "dsp/ZSSmoother.h"

/// The smoothed left and right gains through which a partial's unit reaches the output.
class ZSPannedGain {
 public:
  void SetTargets(double left, double right) {
    leftTarget_ = left;
    rightTarget_ = right;
  }

  /// Uses the left gain only; the right one rests.
  void Add(tkDSP::Input in, tkDSP::Output out) {
    AddScaled(in, left_.Process(leftTarget_, in.size()), out);
  }

  void AddStereo(tkDSP::Input in, tkDSP::Output left, tkDSP::Output right) {
    Add(in, left);
    AddScaled(in, right_.Process(rightTarget_, in.size()), right);
  }

 private:
  static void AddScaled(tkDSP::Input in, ZSSmoother::Curve gain, tkDSP::Output out) {
    for (size_t i = 0; i < in.size(); ++i) out[i] += in[i] * gain[i];
  }

  double leftTarget_ = 0.0;
  double rightTarget_ = 0.0;
  ZSSmoother left_;
  ZSSmoother right_;
};
