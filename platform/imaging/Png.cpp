#include "platform/imaging/Png.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>

#include "platform/imaging/KitMemBitmap.h"

namespace imaging {
namespace {

/// 64 MB of pixels: a header of a few bytes must not be able to exhaust a 32-bit host.
constexpr uint64_t kMaxPixelCount = 1 << 24;

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto& unread = *static_cast<std::span<const uint8_t>*>(png_get_io_ptr(png));
  if (count > unread.size()) png_error(png, "truncated");
  std::copy_n(unread.data(), count, out);
  unread = unread.subspan(count);
}

// libpng's own handlers would write to the host's standard error.
void OnError(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void RequestKitPixels(png_structp png) {
  static_assert(std::endian::native == std::endian::little, "A pixel's bytes are B, G, R, A");
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
}

/// libpng leaves by a long jump when it fails, so nothing here may have a destructor.
bool ReadImage(png_structp png, png_infop info, KitBitmap& bitmap) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, KitBitmap::kMaxSide, KitBitmap::kMaxSide);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (uint64_t{width} * height > kMaxPixelCount) return false;

  RequestKitPixels(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  bitmap.Resize(static_cast<int>(width), static_cast<int>(height));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(bitmap.Row(y)), nullptr);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::unique_ptr<KitBitmap> DecodePng(std::span<const uint8_t> bytes) {
  auto bitmap = std::make_unique<KitMemBitmap>();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  png_infop info = png_create_info_struct(png);
  png_set_read_fn(png, &bytes, ReadBytes);
  if (!info || !ReadImage(png, info, *bitmap)) bitmap.reset();
  png_destroy_read_struct(&png, &info, nullptr);
  return bitmap;
}

}  // namespace imaging
