/*
 * Draws the control's text by handing its box, style and blend to the glyph-strip function at each
 * redraw.
 */
#include "framework/graphics/IBitmapTextControl.h"

#include "framework/graphics/GlyphStripText.h"

IBitmapTextControl::IBitmapTextControl(DrovaBase* plug, IBox box, const ITextStyle& style,
                                       const char* text, const IBitmapRef& strip, int glyphWidth,
                                       int glyphHeight, int spacing)
    : ITextControl(plug, box, style, text),
      glyphWidth_(glyphWidth),
      glyphHeight_(glyphHeight),
      spacing_(spacing),
      strip_(strip) {}

bool IBitmapTextControl::Render(IGraphics& graphics) {
  // Centring counts one glyph height, so the second row of a long text hangs below the middle
  // line.
  DrawGlyphStripText(graphics, strip_, GetDrawBox(), GetTextStyle(), GetBlend(), GetText(),
                     /*centreVertically=*/true, /*wrap=*/false, glyphWidth_, glyphHeight_,
                     spacing_);
  return true;
}
