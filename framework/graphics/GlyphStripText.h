#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IBlend.h"
#include "framework/graphics/IBox.h"
#include "framework/graphics/ITextStyle.h"

class IGraphics;

/// Draws a text with a bitmap font, whose 95 frames are the characters 32 to 126. Any other
/// character leaves its cell blank.
///
/// Rows keep a margin of one cell on each side, and break anywhere. Without `wrap` a long text
/// still runs on to a second row. Of the style only centre alignment counts.
void DrawGlyphStripText(IGraphics& graphics, const IBitmapRef& strip, const IBox& box,
                        const ITextStyle& style, const IBlend& blend, const char* text,
                        bool centreVertically, bool wrap, int glyphWidth, int glyphHeight,
                        int spacing);
