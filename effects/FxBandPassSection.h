#pragma once

#include <cstdint>

/// A band-pass whose skirts stay in place as it narrows: the gain at the centre is its Q.
/// It does not flush subnormal values.
class FxBandPassSection {
 public:
  explicit FxBandPassSection(double sampleRate);

  /// `hertz` lies below half the sample rate.
  void SetBand(double hertz, double q);
  void Process(const double* in, double* out, int32_t count);

 private:
  double sampleRate_;
  double x1_ = 0.0;
  double x2_ = 0.0;
  double y1_ = 0.0;
  double y2_ = 0.0;
  double gain_ = 0.0;
  double c1_ = 0.0;
  double c2_ = 0.0;
};
