#pragma once

#include <cstdint>

#include "framework/graphics/IBox.h"

class KitBitmap;

/// An image, or a strip of frames, as controls hold it. Copies share the image.
struct IBitmapRef {
  /// Owned by the image cache. Null when it could not be loaded: then it draws nothing.
  KitBitmap* image = nullptr;
  /// Of the whole strip.
  int32_t width = 0;
  int32_t height = 0;
  int32_t frames = 1;
  /// The frames lie side by side, not stacked.
  bool framesHorizontal = false;

  /// The box that one frame of a stacked strip fills at a position.
  IBox FrameBoxAt(int x, int y) const;
  /// The frame, counted from 1, that shows a normalised value.
  int FrameForValue(double value) const;
};
