#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/ITextControl.h"

/// A text in a bitmap font, centred vertically. See DrawGlyphStripText.
class IBitmapTextControl : public ITextControl {
 public:
  IBitmapTextControl(DrovaBase* plug, IBox box, const ITextStyle& style, const char* text,
                     const IBitmapRef& strip, int glyphWidth, int glyphHeight, int spacing = 0);

  bool Render(IGraphics& graphics) override;

 private:
  int glyphWidth_;
  int glyphHeight_;
  int spacing_;
  IBitmapRef strip_;
};
