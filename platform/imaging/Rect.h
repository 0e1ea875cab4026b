#pragma once

#include <algorithm>
#include <cstdint>

namespace imaging {

/// A rectangle of whole pixels.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Rect&) const = default;

  /// The part that lies in a bitmap of the given size; all zero when there is none.
  constexpr Rect ClippedTo(int bitmapWidth, int bitmapHeight) const {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, bitmapWidth);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + height, bitmapHeight);
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
  }
};

/// A region of a bitmap whose edges may fall inside pixels.
struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace imaging
