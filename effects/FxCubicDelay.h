#pragma once

#include "effects/FxDelayLine.h"
#include "effects/FxSmoother.h"

/// A delay with feedback, read between samples so that its time can move.
class FxCubicDelay : public FxDelayLine {
 public:
  using FxDelayLine::FxDelayLine;

  /// `delay` is limited to the range from 2.5 samples to the length.
  double Tick(double in, double delay);
  /// As Tick, with the delay rounded up to a whole sample, which leaves the treble untouched.
  double TickWhole(double in, double delay);
  /// Reads by linear interpolation at the delay last set, which must be at least one sample.
  double TickLinear(double in);

 private:
  double FeedBack(double in, double out);
};

/// A cubic delay whose feedback glides to each new setting.
class FxSmoothedCubicDelay : public FxDelayLine {
 public:
  FxSmoothedCubicDelay(double sampleRate, double longestDelay, double samplesPerUnit = 1.0);

  /// `delay` is limited to the range from 2.5 samples to the length.
  double Tick(double in, double delay);

 private:
  FxSmoother feedbackSmoother_;
};
