#pragma once

#include <cstdint>

/// A colour, with each channel from 0 to 255.
struct IArgb {
  static constexpr int32_t kOpaque = 255;

  int32_t alpha = kOpaque;
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;

  static const IArgb Black, Gray, White, Red, Green, Blue, Yellow, Orange;

  constexpr bool operator==(const IArgb&) const = default;

  /// As a pixel of the imaging kit: alpha in the top byte, blue in the lowest.
  constexpr uint32_t Pack() const {
    return static_cast<uint32_t>(alpha << 24 | (red & 0xFF) << 16 | (green & 0xFF) << 8 |
                                 (blue & 0xFF));
  }

  static constexpr IArgb Unpack(uint32_t pixel) {
    const auto word = static_cast<int32_t>(pixel);
    return {word >> 24 & 0xFF, word >> 16 & 0xFF, word >> 8 & 0xFF, word & 0xFF};
  }
};

inline constexpr IArgb IArgb::Black{255, 0, 0, 0};
inline constexpr IArgb IArgb::Gray{255, 127, 127, 127};
inline constexpr IArgb IArgb::White{255, 255, 255, 255};
inline constexpr IArgb IArgb::Red{255, 255, 0, 0};
inline constexpr IArgb IArgb::Green{255, 0, 255, 0};
inline constexpr IArgb IArgb::Blue{255, 0, 0, 255};
inline constexpr IArgb IArgb::Yellow{255, 255, 255, 0};
inline constexpr IArgb IArgb::Orange{255, 255, 127, 0};
