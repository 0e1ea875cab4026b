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
  void Add(double sample, double& out) { out += sample * left_.Process(leftTarget_); }

  void AddStereo(double sample, double& left, double& right) {
    Add(sample, left);
    right += sample * right_.Process(rightTarget_);
  }

 private:
  double leftTarget_ = 0.0;
  double rightTarget_ = 0.0;
  ZSSmoother left_;
  ZSSmoother right_;
};
