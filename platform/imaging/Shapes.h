#pragma once

#include <cstdint>
#include <span>

#include "platform/imaging/Blend.h"
#include "platform/imaging/KitBitmap.h"
#include "platform/imaging/Rect.h"

// Drawing in one colour. Whole coordinates name the middles of pixels, outlines are one pixel wide,
// and no shape touches a pixel twice. Whatever lies outside the bitmap is left out.

namespace imaging {

/// 0 outside the bitmap.
uint32_t GetPixel(const KitBitmap& source, int x, int y);
void PutPixel(KitBitmap& dest, int x, int y, uint32_t colour, const Blend& blend);

void FillRectangle(KitBitmap& dest, const Rect& rect, uint32_t colour, const Blend& blend);
/// Each pixel becomes (pixel & keepMask) | setBits.
void ClearRectangle(KitBitmap& dest, const Rect& rect, uint32_t keepMask, uint32_t setBits);

/// Includes both ends.
void DrawLine(KitBitmap& dest, int x1, int y1, int x2, int y2, uint32_t colour, const Blend& blend,
              bool antiAlias);

/// These two include their edges.
void FillConvexPolygon(KitBitmap& dest, std::span<const int> xs, std::span<const int> ys,
                       uint32_t colour, const Blend& blend);
void FillTriangle(KitBitmap& dest, int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour,
                  const Blend& blend);

/// From the smaller angle to the larger: radians, clockwise from straight up.
void DrawArc(KitBitmap& dest, float cx, float cy, float radius, float startAngle, float endAngle,
             uint32_t colour, const Blend& blend, bool antiAlias);
void DrawCircle(KitBitmap& dest, float cx, float cy, float radius, uint32_t colour,
                const Blend& blend, bool antiAlias);
/// Includes the circle's outline.
void FillCircle(KitBitmap& dest, float cx, float cy, float radius, uint32_t colour,
                const Blend& blend, bool antiAlias);
/// The outline runs along the outermost pixels of `rect`.
void DrawRoundedRectangle(KitBitmap& dest, const Rect& rect, int cornerRadius, uint32_t colour,
                          const Blend& blend, bool antiAlias);

}  // namespace imaging
