#include "platform/imaging/KitGdiFont.h"

#include "platform/imaging/Blender.h"
#include "platform/imaging/KitSysBitmap.h"

namespace {

using imaging::Blender;

/// Paints `colour` through a stencil of white letters. ClearType gives each channel a coverage of
/// its own; alpha follows green.
void PaintThrough(const KitBitmap& stencil, KitBitmap& dest, const imaging::Rect& area,
                  uint32_t colour) {
  const Blender blender({1.0F, imaging::kModeSourceAlpha});
  const struct {
    int coverageShift;
    uint32_t bits;
  } channels[] = {{0, 0x000000FF}, {8, 0xFF00FF00}, {16, 0x00FF0000}};
  for (int y = 0; y < stencil.GetHeight(); ++y) {
    for (int x = 0; x < stencil.GetWidth(); ++x) {
      const uint32_t coverages = stencil.Row(y)[x];
      if (coverages == 0) continue;
      uint32_t& pixel = dest.Row(area.y + y)[area.x + x];
      for (const auto& [coverageShift, bits] : channels) {
        uint32_t painted = pixel;
        blender.Apply(painted, colour, coverages >> coverageShift & Blender::kFull);
        pixel = (pixel & ~bits) | (painted & bits);
      }
    }
  }
}

}  // namespace

void KitGdiFont::Render(KitBitmap& dest, const char* text, imaging::Rect& rect, int flags) {
  if (flags & imaging::kTextMeasureOnly) {
    const SIZE size = Measure(text);
    rect.width = size.cx;
    rect.height = size.cy;
    return;
  }

  // GDI knows no opacity and wipes the alpha of what it draws on, so it only draws a stencil.
  const auto area = InkBounds(text, rect, flags).ClippedTo(dest.GetWidth(), dest.GetHeight());
  const KitSysBitmap stencil(area.width, area.height);
  const auto context = static_cast<HDC>(stencil.GetDeviceContext());
  if (!context) return;
  SelectObject(context, font_);
  SetTextColor(context, RGB(255, 255, 255));
  SetBkMode(context, TRANSPARENT);
  RECT place{0, 0, rect.width, rect.height};
  OffsetRect(&place, rect.x - area.x, rect.y - area.y);
  const UINT alignment = flags & imaging::kTextCentre  ? DT_CENTER
                         : flags & imaging::kTextRight ? DT_RIGHT
                                                       : DT_LEFT;
  DrawTextA(context, text, -1, &place, alignment | DT_NOCLIP | DT_NOPREFIX);
  GdiFlush();

  const uint32_t forcedAlpha = flags & imaging::kTextUseAlpha ? 0 : 0xFF000000;
  PaintThrough(stencil, dest, area, GetTextColour() | forcedAlpha);
}

SIZE KitGdiFont::Measure(const char* text) const {
  const HDC context = CreateCompatibleDC(nullptr);
  SelectObject(context, font_);
  RECT bounds{};
  DrawTextA(context, text, -1, &bounds, DT_CALCRECT | DT_NOPREFIX);
  DeleteDC(context);
  return {bounds.right, bounds.bottom};
}

imaging::Rect KitGdiFont::InkBounds(const char* text, const imaging::Rect& rect, int flags) const {
  if (!(flags & imaging::kTextNoClip)) return rect;
  // Room for a text that is larger than its rectangle, overhangs, or is turned by any angle.
  const SIZE size = Measure(text);
  const int margin = size.cx + size.cy;
  return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, size.cy + 2 * margin};
}
