/*
 * Loads, derives and draws images. Loaded and derived images go into the shared sImageCache, and
 * callers get light references with a size and frame count; a reference without an image makes the
 * drawing calls do nothing and answer true. BlitFrame and BlitRotatedMasked both end in
 * BlitBitmap, which clips to drawArea_, so that must be set before they are called. BlitRotated
 * writes to the back buffer directly.
 */
#include <cmath>
#include <numbers>

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IImageCache.h"
#include "framework/graphics/KitConversions.h"
#include "platform/imaging/Blit.h"
#include "platform/imaging/KitMemBitmap.h"
#include "platform/imaging/KitSysBitmap.h"
#include "platform/imaging/Shapes.h"

namespace {

constexpr uint32_t kColourChannels = 0x00FFFFFF;

// Width and height are those of the whole strip, not of one frame. Without an image both are 0.
IBitmapRef RefTo(KitBitmap* image, int frames, bool framesHorizontal = false) {
  return {image, image ? image->GetWidth() : 0, image ? image->GetHeight() : 0, frames,
          framesHorizontal};
}

imaging::RectF AreaOf(const IBitmapRef& bitmap) {
  return {0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

imaging::Blend Filtered(const IBlend& blend) {
  return {blend.weight, ToKit(blend).mode | imaging::kModeFiltered};
}

}  // namespace

IBitmapRef IGraphics::LoadImageStrip(int resourceId, const char* name, int frames,
                                     bool framesHorizontal) {
  // Held from the search to the Add, so that two instances cannot both load the same resource.
  const IMutexGuard guard(sImageCache.GetLock());
  KitBitmap* image = sImageCache.Find(resourceId);
  if (!image) {
    std::unique_ptr<KitBitmap> loaded = LoadResourceImage(resourceId, name);
    // A failed load is not stored, so the next call for this resource tries again.
    if (loaded) image = sImageCache.Add(std::move(loaded), resourceId);
  }
  return RefTo(image, frames, framesHorizontal);
}

IBitmapRef IGraphics::ScaleImage(const IBitmapRef& source, int width, int height) {
  if (!source.image) return source;
  auto image = std::make_unique<KitMemBitmap>(width, height);
  // The size is for the whole strip: 10 stacked frames scaled to a height of 200 come out 20 high
  // each.
  imaging::ScaledBlit(*image, *source.image, {0, 0, width, height}, AreaOf(source),
                      Filtered({EBlendKind::Opaque}));
  return RefTo(sImageCache.Add(std::move(image), IImageCache::kNoResource), source.frames);
}

IBitmapRef IGraphics::CropImage(const IBitmapRef& source, const IBox& region) {
  if (!source.image) return source;
  auto image = std::make_unique<KitMemBitmap>(region.Width(), region.Height());
  imaging::Blit(*image, *source.image, 0, 0, ToKit(region), ToKit(IBlend{EBlendKind::Opaque}));
  return RefTo(sImageCache.Add(std::move(image), IImageCache::kNoResource), source.frames);
}

void IGraphics::KeepImageCached(const IBitmapRef& bitmap) {
  const IMutexGuard guard(sImageCache.GetLock());
  // An image that the cache holds must not get a second owner, which would delete it twice. The
  // lock keeps this answer true until the Add.
  if (!bitmap.image || sImageCache.Holds(bitmap.image)) return;
  sImageCache.Add(std::unique_ptr<KitBitmap>(bitmap.image), IImageCache::kNoResource);
}

void IGraphics::DropCachedImage(const IBitmapRef& bitmap) { sImageCache.Remove(bitmap.image); }

bool IGraphics::BlitBitmap(const IBitmapRef& bitmap, const IBox& dest, int sourceX, int sourceY,
                           const IBlend& blend) {
  if (!bitmap.image) return true;
  const IBox visible = dest.Intersection(drawArea_);
  // Moves the source start by as much as clipping cut off at the left and top. With dest from x 10
  // to 110 and a draw area from 30 to 60, sourceX 0 becomes 20 and the width 30.
  const imaging::Rect from{sourceX + visible.left - dest.left, sourceY + visible.top - dest.top,
                           visible.Width(), visible.Height()};
  imaging::Blit(*backBuffer_, *bitmap.image, visible.left, visible.top, from, ToKit(blend));
  return true;
}

bool IGraphics::BlitFrame(const IBitmapRef& bitmap, const IBox& dest, int frame,
                          const IBlend& blend) {
  // The first frame starts at offset 0, so it needs no calculation; frame counts of 0 and 1 also
  // end here, before the division.
  if (bitmap.frames < 2 || frame < 2) return BlitBitmap(bitmap, dest, 0, 0, blend);
  const double extent = bitmap.framesHorizontal ? bitmap.width : bitmap.height;
  // Rounding each offset from the full extent keeps errors from adding up. In a strip 100 high
  // with 3 frames, frame 2 starts at 33 and frame 3 at 67, where a fixed step of 33 would give 66.
  const int offset = static_cast<int>(std::lround(extent * (frame - 1) / bitmap.frames));
  return bitmap.framesHorizontal ? BlitBitmap(bitmap, dest, offset, 0, blend)
                                 : BlitBitmap(bitmap, dest, 0, offset, blend);
}

bool IGraphics::BlitRotatedMasked(const IBitmapRef& base, const IBitmapRef& mask,
                                  const IBitmapRef& top, int x, int y, double degrees,
                                  const IBlend& blend) {
  if (!base.image || !mask.image || !top.image) return true;
  const imaging::Rect whole{0, 0, base.width, base.height};
  const imaging::Rotation rotation{.angle = static_cast<float>(degrees * std::numbers::pi / 180),
                                   .clipToSource = true,
                                   .centreOffsetX = base.width % 2 == 0 ? 0.0F : -0.5F};

  // The scratch bitmap is shared by all calls, so each starts by copying the base into it.
  imaging::Copy(*scratch_, *base.image);
  imaging::ClearRectangle(*scratch_, whole, kColourChannels, 0);
  imaging::RotatedBlit(*scratch_, *mask.image, whole, AreaOf(base), rotation,
                       Filtered({EBlendKind::Add}));
  imaging::RotatedBlit(*scratch_, *top.image, whole, AreaOf(base), rotation, Filtered({}));
  // The caller's blend is applied only here, to the finished composition. Going through BlitBitmap
  // also clips it to the area being redrawn.
  return BlitBitmap(RefTo(scratch_.get(), 1), {x, y, x + base.width, y + base.height}, 0, 0, blend);
}

bool IGraphics::BlitRotated(const IBitmapRef& bitmap, int centreX, int centreY, double radians,
                            int rotationCentreYOffset, const IBlend& blend) {
  if (!bitmap.image) return true;
  // Halves are rounded down: a width of 31 puts 15 pixels left of the centre column and 15 right
  // of it.
  const imaging::Rect to{centreX - bitmap.width / 2, centreY - bitmap.height / 2, bitmap.width,
                         bitmap.height};
  const imaging::Rotation rotation{.angle = static_cast<float>(radians),
                                   .centreOffsetY = static_cast<float>(rotationCentreYOffset)};
  imaging::RotatedBlit(*backBuffer_, *bitmap.image, to, AreaOf(bitmap), rotation, Filtered(blend));
  return true;
}
