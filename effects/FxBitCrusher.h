#pragma once

#include <cstdint>

/// Lowers a signal's resolution and sample rate. It starts at 8 bits and the full rate.
class FxBitCrusher {
 public:
  explicit FxBitCrusher(double sampleRate) : sampleRate_(sampleRate) {}

  /// Divides the range from -1 to 1 into 2^`bits` steps. Values are rounded down.
  void SetBits(double bits);
  /// At most the sample rate.
  void SetRate(double hertz);

  void Process(const double* in, double* out, int32_t count);

 private:
  double sampleRate_;
  double levels_ = 128.0;
  double rate_ = 1.0;
  double held_ = 0.0;
  double phase_ = 0.0;
};
