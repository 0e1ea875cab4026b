#pragma once

#include <algorithm>
#include <cstdint>

/// A rectangle in editor pixels. Right and bottom lie outside it.
struct IBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr bool operator==(const IBox&) const = default;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  /// All four values are zero. Any other box counts as a place, even without an area.
  constexpr bool IsEmpty() const { return *this == IBox{}; }
  constexpr bool Contains(int x, int y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }

  /// Not symmetric: a box overlaps one that touches its right or bottom edge, but not the reverse.
  constexpr bool Overlaps(const IBox& other) const {
    return !IsEmpty() && !other.IsEmpty() && right >= other.left && left < other.right &&
           bottom >= other.top && top < other.bottom;
  }

  constexpr IBox Intersection(const IBox& other) const {
    if (!Overlaps(other)) return {};
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  constexpr IBox Union(const IBox& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};
