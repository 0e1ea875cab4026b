/*
 * Draws single pixels, rectangles, lines and convex polygons by working out which pixels of each
 * row a shape covers and passing them to a Blender. ClearRectangle alone changes pixels directly,
 * without blending. Each function clips to the bitmap before it forms a pixel address, so callers
 * may pass coordinates that lie outside.
 */
#include "platform/imaging/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/imaging/Blender.h"

namespace imaging {
namespace {

/// The stretch of one row that a polygon covers.
struct Stretch {
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();

  void Include(double x) {
    left = std::min(left, x);
    right = std::max(right, x);
  }
};

// Collects where the outline meets row y. A corner on the row counts by itself, which also covers
// level edges; another edge counts when its ends lie on different sides, so the division is never
// by zero. For the corners (0,0), (10,0), (0,10) and row 5, the edge from (10,0) to (0,10) gives
// 10 + (0 - 10) * 5 / 10 = 5 and the left edge gives 0, so the stretch is 0 to 5.
Stretch CrossRow(std::span<const int> xs, std::span<const int> ys, int y) {
  Stretch stretch;
  for (size_t i = 0; i < xs.size(); ++i) {
    const size_t next = (i + 1) % xs.size();
    const double x1 = xs[i];
    const double y1 = ys[i];
    if (ys[i] == y) {
      stretch.Include(x1);
    } else if ((ys[i] < y) != (ys[next] < y)) {
      stretch.Include(x1 + (xs[next] - x1) * (y - y1) / (ys[next] - y1));
    }
  }
  return stretch;
}

}  // namespace

uint32_t GetPixel(const KitBitmap& source, int x, int y) {
  return source.Contains(x, y) ? source.Row(y)[x] : 0;
}

void PutPixel(KitBitmap& dest, int x, int y, uint32_t colour, const Blend& blend) {
  if (dest.Contains(x, y)) Blender(blend).Apply(dest.Row(y)[x], colour);
}

void FillRectangle(KitBitmap& dest, const Rect& rect, uint32_t colour, const Blend& blend) {
  const Rect area = rect.ClippedTo(dest.GetWidth(), dest.GetHeight());
  const Blender blender(blend);
  for (int y = area.y; y < area.y + area.height; ++y) {
    blender.FillRow(dest.Row(y) + area.x, colour, area.width);
  }
}

void ClearRectangle(KitBitmap& dest, const Rect& rect, uint32_t keepMask, uint32_t setBits) {
  const Rect area = rect.ClippedTo(dest.GetWidth(), dest.GetHeight());
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (uint32_t& pixel : std::span(dest.Row(y) + area.x, area.width)) {
      pixel = (pixel & keepMask) | setBits;
    }
  }
}

void DrawLine(KitBitmap& dest, int x1, int y1, int x2, int y2, uint32_t colour, const Blend& blend,
              bool antiAlias) {
  // A steep line is walked with the axes swapped, so that every step is one pixel along x.
  const bool steep = std::abs(int64_t{y2} - y1) > std::abs(int64_t{x2} - x1);
  int width = dest.GetWidth();
  int height = dest.GetHeight();
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
    std::swap(width, height);
  }

  const Blender blender(blend);
  // Takes x and y in walking order and swaps them back for a steep line. The row is checked while
  // it is still a double, since the conversion to int is only defined for values in range.
  const auto plot = [&](int x, double y, double share) {
    if (y < 0 || y >= height) return;
    const auto row = static_cast<int>(y);
    blender.Apply(steep ? dest.Row(x)[row] : dest.Row(row)[x], colour, Blender::ToCoverage(share));
  };
  const double startX = x1;
  const double startY = y1;
  const int last = std::min(std::max(x1, x2), width - 1);
  for (int x = std::max(std::min(x1, x2), 0); x <= last; ++x) {
    // Worked out afresh from the start point, so clipping x does not shift the line. When x1
    // equals x2 the line is a single point, because anything longer would be steep.
    const double y = x1 == x2 ? startY : startY + (y2 - startY) * (x - startX) / (x2 - startX);
    const double row = std::floor(antiAlias ? y : y + 0.5);
    // With anti-aliasing, two neighbouring rows share each step: from (0,0) to (4,2), x = 1 gives
    // y = 0.5, so rows 0 and 1 get half each. Without it, row 1 gets everything.
    const double shareBelow = antiAlias ? y - row : 0;
    plot(x, row, 1 - shareBelow);
    if (shareBelow > 0) plot(x, row + 1, shareBelow);
  }
}

void FillConvexPolygon(KitBitmap& dest, std::span<const int> xs, std::span<const int> ys,
                       uint32_t colour, const Blend& blend) {
  // Surplus entries in the longer list are ignored.
  const size_t count = std::min(xs.size(), ys.size());
  if (count < 3) return;
  xs = xs.first(count);
  ys = ys.first(count);

  const Blender blender(blend);
  const auto [top, bottom] = std::minmax_element(ys.begin(), ys.end());
  for (int y = std::max(*top, 0); y <= std::min(*bottom, dest.GetHeight() - 1); ++y) {
    const Stretch stretch = CrossRow(xs, ys, y);
    // Clamped before the conversion to int. A stretch wholly beside the bitmap ends up with left >
    // right and is skipped.
    const double left = std::max(std::round(stretch.left), 0.0);
    const double right = std::min(std::round(stretch.right), dest.GetWidth() - 1.0);
    if (left > right) continue;
    blender.FillRow(dest.Row(y) + static_cast<int>(left), colour,
                    static_cast<int>(right - left) + 1);
  }
}

void FillTriangle(KitBitmap& dest, int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour,
                  const Blend& blend) {
  FillConvexPolygon(dest, std::array{x1, x2, x3}, std::array{y1, y2, y3}, colour, blend);
}

}  // namespace imaging
