#pragma once

#include <cmath>
#include <numbers>

namespace tkDSP {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kDefaultSampleRate = 44100.0;

/// Not std::clamp: this form can differ from it in the last bit, and that bit decides on which
/// side of a semitone a truncated pitch falls. A NaN gives `low`.
inline double Clamp(double x, double low, double high) {
  constexpr double kLargestOrdinaryValue = 1e9;
  if (!(std::abs(x) < kLargestOrdinaryValue)) return x > 0.0 ? high : low;
  return 0.5 * (std::abs(x - low) + low + high - std::abs(x - high));
}

/// The fractional part, 0..1. Only a negative value too small to be told from 0 gives 1 itself.
inline double WrapCycle(double cycles) { return cycles - std::floor(cycles); }

/// Denormal numbers are many times slower to compute with, and a decay can rest on one for ever.
/// The limit, -600 dB, lies far enough above them for a state to be flushed once per run.
inline double FlushDenormal(double x) { return std::abs(x) < 1e-30 ? 0.0 : x; }

/// Linear interpolation. The entry behind `position` must exist.
inline double ReadTable(const double* table, double position) {
  const int index = static_cast<int>(position);
  return table[index] + (table[index + 1] - table[index]) * (position - index);
}

}  // namespace tkDSP
