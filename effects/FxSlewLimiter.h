#pragma once

#include <cstdint>

/// Follows its input at one speed upward and another downward.
class FxSlewLimiter {
 public:
  explicit FxSlewLimiter(double sampleRate);

  /// Time constants. One of a sample or less follows at once.
  void SetTimes(double attackMilliseconds, double releaseMilliseconds);
  void Process(const double* in, double* out, int32_t count);

 private:
  double Approach(double target, double divisor) const;

  double sampleRate_;
  double value_ = 0.0;
  double attackDivisor_ = 1.0;
  double releaseDivisor_ = 1.0;
};
