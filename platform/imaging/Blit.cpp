#include "platform/imaging/Blit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/imaging/Blender.h"

namespace imaging {
namespace {

/// Reads a part of a bitmap at any position. Pixel (0, 0) has its middle at (0.5, 0.5).
class Sampler {
 public:
  Sampler(const KitBitmap& source, const RectF& region, bool filtered)
      : source_(source),
        left_(std::fmax(region.x, 0.0)),
        top_(std::fmax(region.y, 0.0)),
        right_(std::fmin(double{region.x} + region.width, source.GetWidth())),
        bottom_(std::fmin(double{region.y} + region.height, source.GetHeight())),
        filtered_(filtered) {}

  /// How much of a pixel with its middle at the position lies inside the region.
  uint32_t CoverageAt(double x, double y) const {
    if (!(left_ < right_ && top_ < bottom_) || !std::isfinite(x + y)) return 0;
    const double inside = std::min({x - left_, right_ - x, y - top_, bottom_ - y});
    return Blender::ToCoverage(filtered_ ? inside + 0.5 : inside >= 0);
  }

  bool Contains(double x, double y) const {
    return left_ <= x && x < right_ && top_ <= y && y < bottom_;
  }

  /// For positions that have some coverage.
  uint32_t ColourAt(double x, double y) const {
    return filtered_ ? Interpolate(x - 0.5, y - 0.5) : NearestInside(x, y);
  }

 private:
  uint32_t NearestInside(double x, double y) const {
    const auto column = static_cast<int>(std::clamp(x, std::floor(left_), std::ceil(right_) - 1));
    const auto row = static_cast<int>(std::clamp(y, std::floor(top_), std::ceil(bottom_) - 1));
    return source_.Row(row)[column];
  }

  /// Colours count by their alpha, or what transparent pixels hide would fringe every edge.
  uint32_t Interpolate(double x, double y) const {
    // Keeps the colour of a neighbourhood that is wholly transparent.
    constexpr double kLeastAlpha = 1e-6;
    const double column = std::floor(x);
    const double row = std::floor(y);
    double alpha = 0;
    std::array<double, 3> colour{};
    for (const double tapY : {row, row + 1}) {
      for (const double tapX : {column, column + 1}) {
        const uint32_t pixel = NearestInside(tapX, tapY);
        const double share = (1 - std::abs(x - tapX)) * (1 - std::abs(y - tapY));
        const double weight = share * ((pixel >> 24) + kLeastAlpha);
        alpha += weight;
        for (int i = 0; i < 3; ++i) colour[i] += weight * (pixel >> 8 * i & 0xFF);
      }
    }
    auto result = static_cast<uint32_t>(std::lround(alpha)) << 24;
    for (int i = 0; i < 3; ++i) {
      result |= static_cast<uint32_t>(std::lround(colour[i] / alpha)) << 8 * i;
    }
    return result;
  }

  const KitBitmap& source_;
  double left_;
  double top_;
  double right_;
  double bottom_;
  bool filtered_;
};

/// Calls `draw` with each pixel of `to` that exists, and the point of `from` that is stretched
/// over its middle.
template <typename Draw>
void ForEachStretchedPixel(KitBitmap& dest, const Rect& to, const RectF& from, const Draw& draw) {
  const Rect area = to.ClippedTo(dest.GetWidth(), dest.GetHeight());
  for (int y = area.y; y < area.y + area.height; ++y) {
    const double sourceY = from.y + (y + 0.5 - to.y) * from.height / to.height;
    for (int x = area.x; x < area.x + area.width; ++x) {
      draw(dest.Row(y)[x], from.x + (x + 0.5 - to.x) * from.width / to.width, sourceY);
    }
  }
}

bool IsFiltered(const Blend& blend) { return (blend.mode & kModeFiltered) != 0; }

}  // namespace

void Copy(KitBitmap& dest, const KitBitmap& source) {
  dest.Resize(source.GetWidth(), source.GetHeight());
  Blit(dest, source, 0, 0, {0, 0, source.GetWidth(), source.GetHeight()}, {});
}

void Blit(KitBitmap& dest, const KitBitmap& source, int x, int y, const Rect& from,
          const Blend& blend) {
  const Rect read = from.ClippedTo(source.GetWidth(), source.GetHeight());
  const int64_t left = int64_t{x} + read.x - from.x;
  const int64_t top = int64_t{y} + read.y - from.y;
  if (read.width == 0 || left >= dest.GetWidth() || top >= dest.GetHeight()) return;

  const Rect to{static_cast<int>(left), static_cast<int>(top), read.width, read.height};
  const Rect area = to.ClippedTo(dest.GetWidth(), dest.GetHeight());
  const Blender blender(blend);
  for (int row = area.y; row < area.y + area.height; ++row) {
    blender.ApplyRow(dest.Row(row) + area.x,
                     source.Row(read.y + (row - to.y)) + read.x + (area.x - to.x), area.width);
  }
}

void ScaledBlit(KitBitmap& dest, const KitBitmap& source, const Rect& to, const RectF& from,
                const Blend& blend) {
  const Sampler sampler(source, from, IsFiltered(blend));
  const Blender blender(blend);
  ForEachStretchedPixel(dest, to, from, [&](uint32_t& pixel, double x, double y) {
    if (sampler.Contains(x, y)) blender.Apply(pixel, sampler.ColourAt(x, y));
  });
}

void RotatedBlit(KitBitmap& dest, const KitBitmap& source, const Rect& to, const RectF& from,
                 const Rotation& rotation, const Blend& blend) {
  const RectF whole{0, 0, static_cast<float>(source.GetWidth()),
                    static_cast<float>(source.GetHeight())};
  const Sampler sampler(source, rotation.clipToSource ? from : whole, IsFiltered(blend));
  const Blender blender(blend);
  const double pivotX = from.x + from.width / 2.0 + rotation.centreOffsetX;
  const double pivotY = from.y + from.height / 2.0 + rotation.centreOffsetY;
  const double sine = std::sin(double{rotation.angle});
  const double cosine = std::cos(double{rotation.angle});
  ForEachStretchedPixel(dest, to, from, [&](uint32_t& pixel, double x, double y) {
    const double sourceX = pivotX + (x - pivotX) * cosine + (y - pivotY) * sine;
    const double sourceY = pivotY - (x - pivotX) * sine + (y - pivotY) * cosine;
    const uint32_t coverage = sampler.CoverageAt(sourceX, sourceY);
    if (coverage > 0) blender.Apply(pixel, sampler.ColourAt(sourceX, sourceY), coverage);
  });
}

}  // namespace imaging
