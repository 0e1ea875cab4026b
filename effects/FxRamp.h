#pragma once

#include <cstdint>

/// Moves in a straight line to each new target, and lands on it exactly.
class FxRamp {
 public:
  /// Reaches a target in `steps` calls; with fewer than two it jumps.
  explicit FxRamp(int32_t steps, double value = 0.0);
  static FxRamp Lasting(double milliseconds, double sampleRate, double value = 0.0);

  double Next(double target);

 private:
  int32_t steps_;
  double value_;
  double target_;
  double increment_ = 0.0;
  double stepShare_;
  int32_t remaining_ = 0;
};
