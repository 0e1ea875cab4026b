#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imaging/KitMemBitmap.h"

/// A bitmap as rows of text: '.' is transparent black, '#' white, 'r', 'g' and 'b' the primary
/// colours, and '?' anything else.
using Picture = std::vector<std::string>;

inline constexpr uint32_t kWhite = 0xFFFFFFFF;
inline constexpr std::string_view kSymbols = ".#rgb";
inline constexpr uint32_t kSymbolColours[] = {0, kWhite, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

/// Its rows have no padding, so a write past an edge shows in the next row or to the sanitizer.
inline std::unique_ptr<KitBitmap> BitmapOf(const Picture& picture) {
  auto bitmap = std::make_unique<KitMemBitmap>(static_cast<int>(picture[0].size()),
                                               static_cast<int>(picture.size()), 1);
  for (int y = 0; y < bitmap->GetHeight(); ++y) {
    for (int x = 0; x < bitmap->GetWidth(); ++x) {
      bitmap->Row(y)[x] = kSymbolColours[kSymbols.find(picture[y][x])];
    }
  }
  return bitmap;
}

inline Picture PictureOf(const KitBitmap& bitmap) {
  Picture picture(bitmap.GetHeight(), std::string(bitmap.GetWidth(), '?'));
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) {
      for (size_t i = 0; i < kSymbols.size(); ++i) {
        if (bitmap.Row(y)[x] == kSymbolColours[i]) picture[y][x] = kSymbols[i];
      }
    }
  }
  return picture;
}

/// What `draw` leaves in a new bitmap.
template <typename Draw>
Picture Drawn(int width, int height, const Draw& draw) {
  KitMemBitmap bitmap(width, height, 1);
  draw(bitmap);
  return PictureOf(bitmap);
}
