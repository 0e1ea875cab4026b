/*
 * Writes a parameter's value or a given text as one line of the pixel font. Whatever is written
 * goes through DrawLine, which adds the font stored by the constructor, and a derived control
 * picks the method that suits it when it renders.
 */
#include "plugin/editor/ZSBaseControl.h"

#include "framework/IParameter.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/editor/GlyphText.h"

ZSBaseControl::ZSBaseControl(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
                             const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
                             const char* helpText)
    : ZSWithHelp(helpPanel, helpText, plug, box, paramIndex), font_(font), fixedText_(fixedText) {
  GetTextStyle().align = align;
}

void ZSBaseControl::DrawLine(IGraphics& graphics, const IBox& box, const char* text) const {
  DrawGlyphLine(graphics, *this, font_, box, text);
}

void ZSBaseControl::DrawValue(IGraphics& graphics, const IBox& box) const {
  const IParameter* const parameter = GetParameter();
  if (!parameter) return;
  char text[IParameter::kTextSize];
  // GetValue gives the plain value, not one scaled to the range 0 to 1, hence the false.
  parameter->FormatForDisplay(parameter->GetValue(), /*isNormalized=*/false, text);
  DrawLine(graphics, box, text);
}

void ZSBaseControl::DrawValueOrFixedText(IGraphics& graphics) const {
  if (IsGrayed()) {
    DrawLine(graphics, GetDrawBox(), fixedText_);
  } else {
    DrawValue(graphics, GetDrawBox());
  }
}

void ZSBaseControl::DrawMenuArrow(IGraphics& graphics, const IArgb& colour) const {
  // For a field with right 470 and top 55 the corners are 462,59 and 466,59 and 464,61, a small
  // triangle that points down.
  const int x = GetDrawBox().right - 6;
  const int y = GetDrawBox().top + 4;
  graphics.PaintTriangle(colour, x - 2, y, x + 2, y, x, y + 2, GetBlend());
}
