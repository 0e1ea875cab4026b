#pragma once

#include <cstdint>

#include "platform/imaging/KitBitmap.h"
#include "platform/imaging/Rect.h"

namespace imaging {

/// Flags of KitCachedFont::Render. Without them the text starts at the rectangle's top left corner,
/// is opaque, and stays inside the rectangle.
inline constexpr int kTextCentre = 0x1;
inline constexpr int kTextRight = 0x2;
inline constexpr int kTextNoClip = 0x100;
inline constexpr int kTextMeasureOnly = 0x400;
inline constexpr int kTextUseAlpha = 0x40000000;

}  // namespace imaging

/// A font that is made once and then draws into any bitmap. A subclass supplies the letters.
class KitCachedFont {
 public:
  KitCachedFont(const KitCachedFont&) = delete;
  KitCachedFont& operator=(const KitCachedFont&) = delete;
  virtual ~KitCachedFont() = default;

  void SetTextColour(uint32_t colour) { textColour_ = colour; }
  uint32_t GetTextColour() const { return textColour_; }

  /// Measuring draws nothing and gives `rect` the text's size; drawing leaves `rect` as it is.
  virtual void Render(KitBitmap& dest, const char* text, imaging::Rect& rect, int flags) = 0;

 protected:
  KitCachedFont() = default;

 private:
  uint32_t textColour_ = 0xFF000000;
};
