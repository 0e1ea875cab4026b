/*
 * Draws points, lines, outlines and filled shapes into backBuffer_ through the imaging library.
 * Colours are packed and boxes and blends converted on the way, and each drawing method answers
 * true. Spokes, box outlines and lines at a fraction of a box are reduced to the plain line
 * methods, and a rounded box is put together from rectangles and discs. The shapes appear in call
 * order, so a later one is drawn over or blended with what is already there.
 */
#include <algorithm>
#include <cmath>

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/KitConversions.h"
#include "platform/imaging/KitSysBitmap.h"
#include "platform/imaging/Shapes.h"

namespace {

// For the horizontal and vertical lines, whose methods take no blend.
constexpr IBlend kOpaque{EBlendKind::Opaque};

int Truncate(float coordinate) { return static_cast<int>(coordinate); }

// Limits the fraction to 0 through 1, so the result never leaves the extent: 0.25 of 200 is 50,
// and 1.5 of 200 is still 200.
int ShareOf(int extent, float fraction) {
  return Truncate(static_cast<float>(extent) * std::clamp(fraction, 0.0F, 1.0F));
}

}  // namespace

bool IGraphics::PlotPoint(const IArgb& colour, float x, float y, const IBlend& blend,
                          bool /*antiAlias*/) {
  // Adding a half before the cut rounds positive coordinates to the nearest pixel, so 3.6 becomes
  // 4. StrokeLine only cuts, and there 3.6 becomes 3.
  imaging::PutPixel(*backBuffer_, Truncate(x + 0.5F), Truncate(y + 0.5F), colour.Pack(),
                    ToKit(blend));
  return true;
}

bool IGraphics::StrokeLine(const IArgb& colour, float x1, float y1, float x2, float y2,
                           const IBlend& blend, bool antiAlias) {
  imaging::DrawLine(*backBuffer_, Truncate(x1), Truncate(y1), Truncate(x2), Truncate(y2),
                    colour.Pack(), ToKit(blend), antiAlias);
  return true;
}

bool IGraphics::StrokeArc(const IArgb& colour, float cx, float cy, float radius, float startAngle,
                          float endAngle, const IBlend& blend, bool antiAlias) {
  // Centre and radius keep their fractions here, unlike the end points of StrokeLine.
  imaging::DrawArc(*backBuffer_, cx, cy, radius, startAngle, endAngle, colour.Pack(), ToKit(blend),
                   antiAlias);
  return true;
}

bool IGraphics::StrokeCircle(const IArgb& colour, float cx, float cy, float radius,
                             const IBlend& blend, bool antiAlias) {
  imaging::DrawCircle(*backBuffer_, cx, cy, radius, colour.Pack(), ToKit(blend), antiAlias);
  return true;
}

bool IGraphics::StrokeRoundedBox(const IArgb& colour, const IBox& box, const IBlend& blend,
                                 int cornerRadius, bool antiAlias) {
  imaging::DrawRoundedRectangle(*backBuffer_, ToKit(box), cornerRadius, colour.Pack(), ToKit(blend),
                                antiAlias);
  return true;
}

bool IGraphics::StrokeSpoke(const IArgb& colour, float cx, float cy, float angle, float innerRadius,
                            float outerRadius, const IBlend& blend, bool antiAlias) {
  // Angle 0 points straight up and grows clockwise. As y grows downwards, the cosine is
  // subtracted: around (50, 50), an angle of 0 with outer radius 20 ends at (50, 30), and a
  // quarter turn ends at (70, 50).
  const float across = std::sin(angle);
  const float up = std::cos(angle);
  return StrokeLine(colour, cx + across * innerRadius, cy - up * innerRadius,
                    cx + across * outerRadius, cy - up * outerRadius, blend, antiAlias);
}

bool IGraphics::StrokeBox(const IArgb& colour, const IBox& box) {
  // The lines run on box.right and box.bottom themselves, whereas PaintRoundedBox puts its discs
  // one pixel inside the far edges.
  for (const int y : {box.top, box.bottom}) StrokeHorizontal(colour, y, box.left, box.right);
  for (const int x : {box.left, box.right}) StrokeVertical(colour, x, box.top, box.bottom);
  return true;
}

bool IGraphics::StrokeVertical(const IArgb& colour, int x, int y1, int y2) {
  imaging::DrawLine(*backBuffer_, x, y1, x, y2, colour.Pack(), ToKit(kOpaque), /*antiAlias=*/false);
  return true;
}

bool IGraphics::StrokeHorizontal(const IArgb& colour, int y, int x1, int x2) {
  imaging::DrawLine(*backBuffer_, x1, y, x2, y, colour.Pack(), ToKit(kOpaque), /*antiAlias=*/false);
  return true;
}

bool IGraphics::StrokeVerticalAt(const IArgb& colour, const IBox& box, float fraction) {
  // Measured from the left edge: in a box from 10 to 210, a fraction of 0.25 gives x 60.
  return StrokeVertical(colour, box.left + ShareOf(box.Width(), fraction), box.top, box.bottom);
}

bool IGraphics::StrokeHorizontalAt(const IArgb& colour, const IBox& box, float fraction) {
  // Measured upwards from the bottom edge: in a box from 0 to 100, a fraction of 0.25 gives y 75.
  return StrokeHorizontal(colour, box.bottom - ShareOf(box.Height(), fraction), box.left,
                          box.right);
}

bool IGraphics::PaintBox(const IArgb& colour, const IBox& box, const IBlend& blend) {
  imaging::FillRectangle(*backBuffer_, ToKit(box), colour.Pack(), ToKit(blend));
  return true;
}

bool IGraphics::PaintRoundedBox(const IArgb& colour, const IBox& box, const IBlend& blend,
                                int cornerRadius, bool antiAlias) {
  // With a box of {0, 0, 100, 50} and radius 10, inner is {10, 10, 90, 40}. The first rectangle
  // fills the middle from x 10 to 90 over the full height, the next two fill the sides between the
  // corners, and the discs are centred at x 10 and 89 and y 10 and 39. The radius must not exceed
  // half of either side, or inner turns inside out.
  const IBox inner{box.left + cornerRadius, box.top + cornerRadius, box.right - cornerRadius,
                   box.bottom - cornerRadius};
  PaintBox(colour, {inner.left, box.top, inner.right, box.bottom}, blend);
  PaintBox(colour, {box.left, inner.top, inner.left, inner.bottom}, blend);
  PaintBox(colour, {inner.right, inner.top, box.right, inner.bottom}, blend);
  for (const int x : {inner.left, inner.right - 1}) {
    for (const int y : {inner.top, inner.bottom - 1}) {
      PaintDisc(colour, x, y, static_cast<float>(cornerRadius), blend, antiAlias);
    }
  }
  return true;
}

bool IGraphics::PaintDisc(const IArgb& colour, int cx, int cy, float radius, const IBlend& blend,
                          bool antiAlias) {
  imaging::FillCircle(*backBuffer_, static_cast<float>(cx), static_cast<float>(cy), radius,
                      colour.Pack(), ToKit(blend), antiAlias);
  return true;
}

bool IGraphics::PaintPolygon(const IArgb& colour, std::span<const int> xs, std::span<const int> ys,
                             const IBlend& blend) {
  // Point i is (xs[i], ys[i]), so both spans need the same length, and the outline must be convex.
  imaging::FillConvexPolygon(*backBuffer_, xs, ys, colour.Pack(), ToKit(blend));
  return true;
}

bool IGraphics::PaintTriangle(const IArgb& colour, int x1, int y1, int x2, int y2, int x3, int y3,
                              const IBlend& blend) {
  imaging::FillTriangle(*backBuffer_, x1, y1, x2, y2, x3, y3, colour.Pack(), ToKit(blend));
  return true;
}

IArgb IGraphics::ReadPixel(int x, int y) const {
  return IArgb::Unpack(imaging::GetPixel(*backBuffer_, x, y));
}

bool IGraphics::SetPixelDirect(const IArgb& colour, int x, int y) {
  // Stores the packed colour as it is, without blending. The caller must keep x and y inside the
  // back buffer.
  backBuffer_->Row(y)[x] = colour.Pack();
  return true;
}

uint32_t* IGraphics::BackBufferPixels() { return backBuffer_->GetPixels(); }
