/*
 * Lays out a text as a grid of equal cells and blits one frame of the strip for each printable
 * character.
 */
#include "framework/graphics/GlyphStripText.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/IGraphics.h"

namespace {

constexpr int kFirstGlyph = 32;
constexpr int kLastGlyph = 126;

}  // namespace

void DrawGlyphStripText(IGraphics& graphics, const IBitmapRef& strip, const IBox& box,
                        const ITextStyle& style, const IBlend& blend, const char* text,
                        bool centreVertically, bool wrap, int glyphWidth, int glyphHeight,
                        int spacing) {
  const int room = box.Width() - 2 * glyphWidth;
  // At least one whole cell must fit between the margins. This also keeps perRow, a divisor below,
  // above 0.
  if (!text || glyphWidth < 1 || room < glyphWidth) return;

  const int length = static_cast<int>(std::strlen(text));
  const int total = length * glyphWidth;
  const int perRow = room / glyphWidth;
  // In a box 100 wide with glyphs of 8, room is 84 and perRow 10. Thirty characters total 240:
  // wrapping gives 1 + 240 / 84 = 3 rows. Without it there are 2, and the last ten characters are
  // dropped.
  const int rows = 1 + (wrap && total > room ? total / room : 1);
  const int left =
      box.left + (style.align == ETextAlign::Centre ? (box.Width() - total) / 2 : glyphWidth);
  const int top = box.top + (centreVertically ? (box.Height() - glyphHeight) / 2 : 0);

  for (int i = 0; i < std::min(length, rows * perRow); ++i) {
    const int character = static_cast<unsigned char>(text[i]);
    if (character < kFirstGlyph || character > kLastGlyph) continue;
    const int x = left + i % perRow * (glyphWidth + spacing);
    const int y = top + i / perRow * glyphHeight;
    // Frames count from 1: a space (32) is frame 1, 'A' (65) is frame 34.
    graphics.BlitFrame(strip, {x, y, x + glyphWidth, y + glyphHeight}, character - kFirstGlyph + 1,
                       blend);
  }
}
