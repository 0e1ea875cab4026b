/*
 * Computes the coefficients of one biquad by two separate designs, both scaled so that the leading
 * denominator coefficient is 1, as FxBiquad expects. A cascaded kind gets the same section as its
 * plain kind; running it twice is up to the caller. Q means different things in the two designs,
 * so their arguments are not interchangeable.
 */
#include "effects/FxBiquadDesign.h"

#include <cmath>

#include "effects/FxMath.h"

FxBiquadCoeffs FxDesignCookbook(EFxFilterKind kind, double sampleRate, double hertz, double q) {
  const double angle = FxRadiansPerSample(hertz, sampleRate);
  const double sine = std::sin(angle);
  const double cosine = std::cos(angle);
  // Q must not be zero. For an angle of pi/2 and a Q of 0.5, alpha is 1 and a0 is 2, which makes
  // the low-pass {0.25, 0.5, 0.25, 0, 0}.
  const double alpha = sine / (2.0 * q);
  // The kinds share their poles and differ in their zeros alone.
  const auto withZeros = [&](double b0, double b1, double b2) {
    const double a0 = 1.0 + alpha;
    return FxBiquadCoeffs{b0 / a0, b1 / a0, b2 / a0, -2.0 * cosine / a0, (1.0 - alpha) / a0};
  };
  switch (kind) {
    case EFxFilterKind::HighPass:
    case EFxFilterKind::CascadedHighPass:
      return withZeros((1.0 + cosine) / 2.0, -(1.0 + cosine), (1.0 + cosine) / 2.0);
    case EFxFilterKind::BandPass:
    case EFxFilterKind::CascadedBandPass:
      return withZeros(sine / 2.0, 0.0, -sine / 2.0);
    case EFxFilterKind::BandStop:
    case EFxFilterKind::CascadedBandStop:
      return withZeros(1.0, -2.0 * cosine, 1.0);
    // Both low-pass kinds arrive here too.
    default:
      return withZeros((1.0 - cosine) / 2.0, 1.0 - cosine, (1.0 - cosine) / 2.0);
  }
}

FxBiquadCoeffs FxDesignBilinear(EFxFilterKind kind, double sampleRate, double hertz, double q) {
  const double cosine = std::cos(FxRadiansPerSample(hertz, sampleRate));
  switch (kind) {
    case EFxFilterKind::LowPass:
    case EFxFilterKind::CascadedLowPass: {
      const double h = 1.0 / FxPrewarp(hertz, sampleRate);
      const double d = 1.0 / (1.0 + q * h + h * h);
      // The numerator and the denominator both sum to 4d at 0 Hz, so the gain there is 1 whatever
      // the damping.
      return {d, 2.0 * d, d, 2.0 * (1.0 - h * h) * d, (1.0 - q * h + h * h) * d};
    }
    case EFxFilterKind::HighPass:
    case EFxFilterKind::CascadedHighPass: {
      const double t = FxPrewarp(hertz, sampleRate);
      const double d = 1.0 / (1.0 + q * t + t * t);
      return {d, -2.0 * d, d, 2.0 * (t * t - 1.0) * d, (1.0 - q * t + t * t) * d};
    }
    case EFxFilterKind::BandPass:
    case EFxFilterKind::CascadedBandPass: {
      // The width sets c, while the centre enters through the cosine alone. The gain at the centre
      // is 1, unlike in the cookbook band-pass.
      const double c = 1.0 / FxPrewarp(hertz / q, sampleRate);
      const double d = 1.0 / (1.0 + c);
      return {d, 0.0, -d, -2.0 * c * d * cosine, (c - 1.0) * d};
    }
    case EFxFilterKind::BandStop:
    case EFxFilterKind::CascadedBandStop: {
      const double c = FxPrewarp(hertz / q, sampleRate);
      const double d = 1.0 / (1.0 + c);
      return {d, -2.0 * d * cosine, d, -2.0 * d * cosine, (1.0 - c) * d};
    }
  }
  return {0.0, 0.0, 0.0, 0.0, 0.0};
}
