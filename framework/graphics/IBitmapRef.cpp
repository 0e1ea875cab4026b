/*
 * Sizes and picks the frames of a strip.
 */
#include "framework/graphics/IBitmapRef.h"

#include <algorithm>
#include <cmath>

IBox IBitmapRef::FrameBoxAt(int x, int y) const {
  return {x, y, x + width, y + height / std::max(frames, 1)};
}

int IBitmapRef::FrameForValue(double value) const {
  if (frames < 2) return 1;
  // Rounds to the nearest frame: of 5, the value 0.6 gives lround(2.4) + 1 = 3.
  return std::clamp(static_cast<int>(std::lround((frames - 1) * value)) + 1, 1, frames);
}
