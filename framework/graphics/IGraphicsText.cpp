/*
 * Measures and draws text with fonts from a cache that styles share. RenderText does both jobs,
 * and MeasureTextBox merely asks it for the size. The font is looked up or created on first use
 * and then remembered in the style, so later calls with that style object skip the cache and its
 * lock.
 */
#include "framework/graphics/IFontCache.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/KitConversions.h"
#include "platform/imaging/KitSysBitmap.h"

namespace {

int FlagsFor(const ITextStyle& style) {
  int flags = imaging::kTextNoClip;
  if (style.colour.alpha != IArgb::kOpaque) flags |= imaging::kTextUseAlpha;
  if (style.align == ETextAlign::Centre) flags |= imaging::kTextCentre;
  if (style.align == ETextAlign::Far) flags |= imaging::kTextRight;
  return flags;
}

IBox PlaceText(const IBox& box, ETextAlign align, int width, int height) {
  int left = box.left;
  // In a box from 10 to 110, a text 40 wide starts at 40 when centred and at 70 when aligned far.
  if (align == ETextAlign::Centre) left = (box.left + box.right) / 2 - width / 2;
  if (align == ETextAlign::Far) left = box.right - width;
  return {left, box.top, left + width, box.top + height};
}

}  // namespace

bool IGraphics::MeasureTextBox(ITextStyle& style, const char* text, IBox& box) {
  return RenderText(style, text, box, /*measureOnly=*/true);
}

bool IGraphics::RenderText(ITextStyle& style, const char* text, IBox& box, bool measureOnly) {
  // Empty text counts as success and leaves box as it was, even when measuring.
  if (!text || text[0] == '\0') return true;
  KitCachedFont* const font = style.cachedFont ? style.cachedFont : ObtainFont(style);
  if (!font) return false;

  font->SetTextColour(style.colour.Pack());
  if (measureOnly) {
    imaging::Rect size;
    font->Render(*backBuffer_, text, size, FlagsFor(style) | imaging::kTextMeasureOnly);
    box = PlaceText(box, style.align, size.width, size.height);
  } else {
    imaging::Rect place = ToKit(box);
    font->Render(*backBuffer_, text, place, FlagsFor(style));
  }
  return true;
}

KitCachedFont* IGraphics::ObtainFont(ITextStyle& style) {
  // Held from the search to the Add, so that two threads do not both create the font.
  const IMutexGuard guard(sFontCache.GetLock());
  style.cachedFont = sFontCache.Find(style);
  if (!style.cachedFont) {
    std::unique_ptr<KitCachedFont> font = CreateSystemFont(style);
    if (font) style.cachedFont = sFontCache.Add(std::move(font), style);
  }
  return style.cachedFont;
}
