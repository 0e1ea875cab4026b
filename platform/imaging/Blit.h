#pragma once

#include "platform/imaging/Blend.h"
#include "platform/imaging/KitBitmap.h"
#include "platform/imaging/Rect.h"

// Drawing one bitmap into another, which must not be the same one. Whatever lies outside either of
// them is left out.

namespace imaging {

/// Gives `dest` the size and the pixels of `source`.
void Copy(KitBitmap& dest, const KitBitmap& source);

/// Draws the region `from` with its top left corner at (x, y).
void Blit(KitBitmap& dest, const KitBitmap& source, int x, int y, const Rect& from,
          const Blend& blend);

/// Stretches the region `from` over the rectangle `to`.
void ScaledBlit(KitBitmap& dest, const KitBitmap& source, const Rect& to, const RectF& from,
                const Blend& blend);

/// How RotatedBlit turns its source.
struct Rotation {
  /// Radians, clockwise.
  float angle = 0;
  /// Whether the pixels around the source region stay out when the turn brings them into view.
  bool clipToSource = false;
  /// The pivot's distance from the middle of the source region, in source pixels.
  float centreOffsetX = 0;
  float centreOffsetY = 0;
};

/// Turns the source, then stretches the region `from` over `to`. Nothing is drawn outside `to`.
void RotatedBlit(KitBitmap& dest, const KitBitmap& source, const Rect& to, const RectF& from,
                 const Rotation& rotation, const Blend& blend);

}  // namespace imaging
