#pragma once

#include <cstdint>

#include "effects/FxMath.h"

/// Approaches its target exponentially, so that a change of setting makes no click.
class FxSmoother {
 public:
  /// Starts at rest on `value`, with a time constant of 10 ms.
  explicit FxSmoother(double sampleRate, double value = 0.0);

  /// The time in which 63 % of a step is made; 0 for no smoothing.
  void SetTime(double milliseconds);

  double Next(double target) {
    value_ = FxFlush(Advance(target));
    return value_;
  }
  void Process(const double* in, double* out, int32_t count);

 private:
  double Advance(double target) const { return retained_ * value_ + admitted_ * target; }

  double sampleRate_;
  double retained_ = 0.0;
  double admitted_ = 1.0;
  double value_;
};
