#pragma once

#include <cstdint>

#include "effects/FxMath.h"

/// A first-order section. It has one state, so an object serves as one of low-pass, high-pass and
/// allpass, not as several.
class FxOnePole {
 public:
  explicit FxOnePole(double sampleRate, double hertz = 1000.0);
  virtual ~FxOnePole() = default;

  /// Places the pole at exp(-2 pi hertz / sample rate). Well below half the sample rate `hertz` is
  /// then the corner of the low-pass, and the allpass lags by 90 degrees there; nearer to it the
  /// corner lies higher and the 90 degrees lower (at a quarter of the sample rate, at 1.34 and 0.74
  /// times `hertz`). The high-pass, the input less the low-pass, reaches -3 dB only above `hertz`:
  /// at 1.07 times it at a hundredth of the sample rate, 1.49 times at a twentieth, and not at all
  /// above about 0.096 of the rate, where its gain stays below 0.707 up to half the rate.
  virtual void SetFrequency(double hertz);
  /// The place of the pole, between -1 and 1.
  void SetCoefficient(double coefficient) { coefficient_ = coefficient; }

  double TickLowPass(double in) {
    state_ = FxFlush(state_ * coefficient_ + in * (1.0 - coefficient_));
    return state_;
  }
  double TickHighPass(double in) { return in - TickLowPass(in); }
  double TickAllPass(double in) {
    const double out = state_ - coefficient_ * in;
    state_ = FxFlush(out * coefficient_ + in);
    return out;
  }

  void ProcessLowPass(const double* in, double* out, int32_t count);
  void ProcessHighPass(const double* in, double* out, int32_t count);
  void ProcessAllPass(const double* in, double* out, int32_t count);

 private:
  double sampleRate_;
  double state_ = 0.0;
  double coefficient_ = 0.0;
};
