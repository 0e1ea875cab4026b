#pragma once

#include "effects/FxRamp.h"
#include "effects/FxWavetableOsc.h"

/// A slow oscillator with an output for each channel. The outputs pass through short ramps, so that
/// a change of depth, offset or phase makes no jump.
class FxStereoLfo : public FxWavetableOsc {
 public:
  explicit FxStereoLfo(double sampleRate);

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  /// The peak value of the outputs.
  void SetDepth(double depth) { depth_ = depth; }
  /// How far the right output leads the left.
  void SetOffset(double cycles) { offset_ = cycles; }

  /// A disabled oscillator stands still and leaves both values as they are.
  void Next(double& left, double& right);

 private:
  double depth_ = 1.0;
  bool enabled_ = true;
  double offset_ = 0.25;
  FxRamp leftRamp_;
  FxRamp rightRamp_;
};
