/*
 * Spreads the way to a new target over a fixed number of calls, starting from wherever the value
 * is at that moment.
 */
#include "effects/FxRamp.h"

#include <algorithm>

#include "effects/FxMath.h"

FxRamp::FxRamp(int32_t steps, double value)
    : steps_(std::max(steps, 1)), value_(value), target_(value), stepShare_(1.0 / steps_) {}

FxRamp FxRamp::Lasting(double milliseconds, double sampleRate, double value) {
  return FxRamp(static_cast<int32_t>(FxMillisecondsToSamples(milliseconds, sampleRate)), value);
}

double FxRamp::Next(double target) {
  if (target != target_) {
    target_ = target;
    increment_ = (target - value_) * stepShare_;
    remaining_ = steps_;
  }
  if (remaining_ > 0) --remaining_;
  // The last step takes the target itself, which drops the rounding error: four steps from 0 to 1
  // give 0.25, 0.5, 0.75, 1.
  value_ = remaining_ > 0 ? value_ + increment_ : target_;
  return value_;
}
