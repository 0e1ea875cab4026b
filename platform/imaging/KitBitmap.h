#pragma once

#include <cstddef>
#include <cstdint>

/// A grid of 32-bit pixels, top row first: alpha in the top byte, then red, green and blue, not
/// premultiplied. A subclass owns the memory. A new bitmap is transparent black.
class KitBitmap {
 public:
  /// A bitmap that is asked to be larger, or to have no area, is 0 x 0.
  static constexpr int kMaxSide = 1 << 15;

  KitBitmap(const KitBitmap&) = delete;
  KitBitmap& operator=(const KitBitmap&) = delete;
  virtual ~KitBitmap() = default;

  /// Clears the pixels, and may move them.
  virtual void Resize(int width, int height) = 0;
  /// A Windows device context that has the pixels selected into it, or null.
  virtual void* GetDeviceContext() const { return nullptr; }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  /// The distance from one row to the next, in pixels.
  int GetRowSpan() const { return rowSpan_; }
  uint32_t* GetPixels() { return pixels_; }
  const uint32_t* GetPixels() const { return pixels_; }
  /// The row must exist.
  uint32_t* Row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * rowSpan_; }
  const uint32_t* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * rowSpan_; }
  bool Contains(int x, int y) const { return 0 <= x && x < width_ && 0 <= y && y < height_; }

 protected:
  KitBitmap() = default;

  static bool IsValidSize(int width, int height) {
    return 0 < width && width <= kMaxSide && 0 < height && height <= kMaxSide;
  }

  void SetMemory(uint32_t* pixels, int width, int height, int rowSpan) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    rowSpan_ = rowSpan;
  }

 private:
  uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int rowSpan_ = 0;
};
