#pragma once

#include <array>

/// One cycle each of the sine and the two amplitude profiles, with a guard entry behind it so that
/// interpolation never wraps.
struct ZSTables {
  static constexpr int kSize = 1024;
  /// Leaves the bell 1 in the middle, 0.008 at the quarters and 0.000064 at the ends.
  static constexpr double kBellSteepness = 4.8283;
  using Table = std::array<double, kSize + 1>;

  ZSTables();

  Table sine{};
  Table raisedCosine{};
  Table bell{};
};
