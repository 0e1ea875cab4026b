#pragma once

#include <cstdint>
#include <numbers>

#include "effects/FxBiquad.h"

/// A filter's response. The cascaded kinds run the same section twice, for fourth order.
enum class EFxFilterKind : int32_t {
  LowPass,
  HighPass,
  BandPass,
  BandStop,
  CascadedLowPass,
  CascadedHighPass,
  CascadedBandPass,
  CascadedBandStop,
};

/// The highest Q at which a second-order low-pass or high-pass has no peak.
inline constexpr double kFxFlatQ = std::numbers::sqrt2 / 2.0;

/// One section by the trigonometric design, for `hertz` below half the sample rate. The band-pass
/// has a gain of `q` at its centre. An unknown kind gives the low-pass.
FxBiquadCoeffs FxDesignCookbook(EFxFilterKind kind, double sampleRate, double hertz, double q);

/// One section by the tangent design. For the low-pass and high-pass `q` is the damping, the
/// reciprocal of the usual Q; the other two are `hertz` / `q` wide, which must stay below half the
/// sample rate. An unknown kind gives silence.
FxBiquadCoeffs FxDesignBilinear(EFxFilterKind kind, double sampleRate, double hertz, double q);
