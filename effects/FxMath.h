#pragma once

#include <cmath>
#include <limits>
#include <numbers>

/// Replaces a subnormal value, on which the processor is slow, by +0.
inline double FxFlush(double value) {
  return std::abs(value) < std::numeric_limits<double>::min() ? 0.0 : value;
}

/// Limits `value` to `low`..`high` without a branch, and so only to within rounding.
inline double FxLimit(double value, double low, double high) {
  return 0.5 * (std::abs(value - low) + low + high - std::abs(value - high));
}

/// Wraps `value` into [0, `period`) in constant time. The result is always safe as a position:
/// a value that rounds up to the period, or is not finite, gives 0.
inline double FxWrap(double value, double period) {
  const double wrapped = value - std::floor(value / period) * period;
  return wrapped >= 0.0 && wrapped < period ? wrapped : 0.0;
}

inline double FxMillisecondsToSamples(double milliseconds, double sampleRate) {
  return milliseconds * sampleRate / 1000.0;
}

inline double FxRadiansPerSample(double hertz, double sampleRate) {
  return 2.0 * std::numbers::pi * hertz / sampleRate;
}

/// The analogue frequency that the bilinear transform maps to `hertz`.
inline double FxPrewarp(double hertz, double sampleRate) {
  return std::tan(std::numbers::pi * hertz / sampleRate);
}

/// The coefficient `a` of a first-order denominator 1 + a/z whose corner is at `prewarped`.
inline double FxCornerCoefficient(double prewarped) {
  return (prewarped - 1.0) / (prewarped + 1.0);
}
