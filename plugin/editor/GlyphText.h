#pragma once

#include "framework/graphics/GlyphStripText.h"
#include "framework/graphics/IControl.h"

/// The cell of one character of the pixel font.
inline constexpr int kGlyphWidth = 6;
inline constexpr int kGlyphHeight = 12;

/// Draws one line of the pixel font half-way down a box, in the control's alignment and blend.
inline void DrawGlyphLine(IGraphics& graphics, const IControl& control, const IBitmapRef& font,
                          const IBox& box, const char* text) {
  DrawGlyphStripText(graphics, font, box, control.GetTextStyle(), control.GetBlend(), text,
                     /*centreVertically=*/true, /*wrap=*/false, kGlyphWidth, kGlyphHeight,
                     /*spacing=*/0);
}
