#pragma once

namespace imaging {

/// A mode word is one of these three operations...
inline constexpr int kModeCopy = 0;
inline constexpr int kModeAdd = 1;
inline constexpr int kModeDodge = 2;
inline constexpr int kModeOperationMask = 0xFF;
/// ...with any of these flags. Only the scaled and the rotated blit filter.
inline constexpr int kModeFiltered = 0x100;
inline constexpr int kModeSourceAlpha = 0x10000;

/// How an operation combines what it draws with what is there.
struct Blend {
  /// The opacity, from 0 to 1.
  float weight = 1.0F;
  int mode = kModeCopy;
};

}  // namespace imaging
