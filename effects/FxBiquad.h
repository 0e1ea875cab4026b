#pragma once

#include <cstdint>

/// The response (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2). The default passes everything.
struct FxBiquadCoeffs {
  double b0 = 1.0;
  double b1 = 0.0;
  double b2 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
};

/// A second-order section in direct form I, whose history stays valid when it is retuned.
class FxBiquad {
 public:
  FxBiquad() = default;
  explicit FxBiquad(const FxBiquadCoeffs& coeffs) : coeffs_(coeffs) {}

  void SetCoefficients(const FxBiquadCoeffs& coeffs) { coeffs_ = coeffs; }

  double Tick(double in);
  void Process(const double* in, double* out, int32_t count);

 private:
  FxBiquadCoeffs coeffs_;
  double x1_ = 0.0;
  double x2_ = 0.0;
  double y1_ = 0.0;
  double y2_ = 0.0;
};
