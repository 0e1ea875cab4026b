/*
 * Draws round shapes from distance functions. Each public function describes its shape as a
 * middle, a reach and a function that gives a pixel's distance from the shape; PaintNear visits
 * the pixels within reach and turns distance into coverage. Every pixel is visited once, so even a
 * translucent colour is blended evenly where parts of an outline meet.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/imaging/Blender.h"
#include "platform/imaging/Shapes.h"

namespace imaging {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

/// A shape's middle, and how far it reaches to either side.
struct Extent {
  double cx;
  double cy;
  double halfWidth;
  double halfHeight;
};

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

/// Paints the pixels that are less than one pixel away from a shape, the nearer the stronger.
/// `distanceAt` takes a position relative to the shape's middle.
template <typename Distance>
void PaintNear(KitBitmap& dest, const Extent& extent, uint32_t colour, const Blend& blend,
               bool antiAlias, const Distance& distanceAt) {
  const auto [cx, cy, halfWidth, halfHeight] = extent;
  // One NaN or infinity makes the whole sum non-finite, so a single test covers all four. A
  // negative reach, as from a negative radius or an empty rectangle, draws nothing.
  if (!std::isfinite(cx + cy + halfWidth + halfHeight) || halfWidth < 0 || halfHeight < 0) return;
  const auto clip = [](double edge, double size) {
    // Clamped first, because converting a double outside int's range is undefined.
    return static_cast<int>(std::clamp(edge, 0.0, size));
  };
  const int left = clip(cx - halfWidth, dest.GetWidth());
  // One pixel for the soft edge and one because the limit is exclusive. A reach to 7.5 gives 9, so
  // the last column is 8, at a distance of 0.5.
  const int right = clip(cx + halfWidth + 2, dest.GetWidth());
  const int bottom = clip(cy + halfHeight + 2, dest.GetHeight());

  const Blender blender(blend);
  for (int y = clip(cy - halfHeight, dest.GetHeight()); y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const double distance = distanceAt(x - cx, y - cy);
      // Without anti-aliasing a pixel is painted fully or not at all, with the limit half a pixel
      // from the shape.
      const uint32_t coverage = Blender::ToCoverage(antiAlias ? 1 - distance : distance <= 0.5);
      if (coverage > 0) blender.Apply(dest.Row(y)[x], colour, coverage);
    }
  }
}

}  // namespace

void DrawArc(KitBitmap& dest, float cx, float cy, float radius, float startAngle, float endAngle,
             uint32_t colour, const Blend& blend, bool antiAlias) {
  const double first = std::min(startAngle, endAngle);
  const double sweep = std::abs(double{endAngle} - startAngle);
  const auto distanceAt = [=](double x, double y) {
    const double toCircle = std::abs(Length(x, y) - radius);
    // The ends lie on the circle, so they cannot be nearer than the circle itself; such a pixel
    // stays unpainted, and the angle need not be computed.
    if (toCircle >= 1) return toCircle;
    // With y pointing down, atan2(x, -y) is 0 straight up and grows clockwise: (1, 0) gives a
    // quarter turn.
    const double turned = std::atan2(x, -y) - first;
    // Brings the angle into one turn from the start, so an arc may cross the point where atan2
    // jumps. With a start of -π/2 and a sweep of π, a pixel at -3π/4 has turned -π/4, which
    // becomes 7π/4 and lies outside.
    if (turned - kFullTurn * std::floor(turned / kFullTurn) <= sweep) return toCircle;
    const auto toEnd = [=](double angle) {
      return Length(x - radius * std::sin(angle), y + radius * std::cos(angle));
    };
    // Beyond the arc's span the nearer end point counts, which rounds off the ends.
    return std::min(toEnd(first), toEnd(first + sweep));
  };
  PaintNear(dest, {cx, cy, radius, radius}, colour, blend, antiAlias, distanceAt);
}

void DrawCircle(KitBitmap& dest, float cx, float cy, float radius, uint32_t colour,
                const Blend& blend, bool antiAlias) {
  PaintNear(dest, {cx, cy, radius, radius}, colour, blend, antiAlias,
            [=](double x, double y) { return std::abs(Length(x, y) - radius); });
}

void FillCircle(KitBitmap& dest, float cx, float cy, float radius, uint32_t colour,
                const Blend& blend, bool antiAlias) {
  PaintNear(dest, {cx, cy, radius, radius}, colour, blend, antiAlias,
            [=](double x, double y) { return Length(x, y) - radius; });
}

void DrawRoundedRectangle(KitBitmap& dest, const Rect& rect, int cornerRadius, uint32_t colour,
                          const Blend& blend, bool antiAlias) {
  // Measured between pixel middles: a width of 10 at x = 0 gives a middle of 4.5 and a reach of
  // 4.5, so the outline runs through columns 0 and 9.
  const double halfWidth = (rect.width - 1.0) / 2;
  const double halfHeight = (rect.height - 1.0) / 2;
  // A radius that is too large is cut to half the shorter side, so the corners' centres cannot
  // pass each other.
  const double radius = std::min({std::max<double>(cornerRadius, 0), halfWidth, halfHeight});
  // The outline keeps the distance `radius` from the rectangle between the corners' centres.
  const auto distanceAt = [=](double x, double y) {
    const double beyondX = std::abs(x) - (halfWidth - radius);
    const double beyondY = std::abs(y) - (halfHeight - radius);
    const bool inCorner = beyondX > 0 && beyondY > 0;
    return std::abs((inCorner ? Length(beyondX, beyondY) : std::max(beyondX, beyondY)) - radius);
  };
  PaintNear(dest, {rect.x + halfWidth, rect.y + halfHeight, halfWidth, halfHeight}, colour, blend,
            antiAlias, distanceAt);
}

}  // namespace imaging
