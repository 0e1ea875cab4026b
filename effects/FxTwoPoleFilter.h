#pragma once

#include <cstdint>

/// An all-pole second-order section, tuned as a resonant low-pass.
class FxTwoPoleFilter {
 public:
  explicit FxTwoPoleFilter(double sampleRate);

  /// Unity gain at 0 Hz. At `hertz`, which lies below half the sample rate, the gain is
  /// 2q / (1 + cos w) with w = 2 pi hertz / sample rate: close to `q` at low frequencies, and more
  /// as `hertz` rises (2q at a quarter of the sample rate).
  void SetLowPass(double hertz, double q);
  /// The response becomes gain / (1 + c1/z + c2/z^2).
  void SetCoefficients(double gain, double c1, double c2);

  double Tick(double in);
  void Process(const double* in, double* out, int32_t count);

 private:
  double sampleRate_;
  double c1_ = 0.0;
  double c2_ = 0.0;
  double gain_ = 1.0;
  double y1_ = 0.0;
  double y2_ = 0.0;
};
