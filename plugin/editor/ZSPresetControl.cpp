/*
 * Supplies the preset bar's shared drawing and host reporting. Derived controls pass in the text
 * to draw, and report once they have changed a preset.
 */
#include "plugin/editor/ZSPresetControl.h"

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"

namespace {

// That of the banner.
constexpr IArgb kFieldColour{255, 72, 91, 164};

}  // namespace

ZSPresetControl::ZSPresetControl(DrovaBase* plug, IBox box, const IBitmapRef& font,
                                 ZSHelpPanel* helpPanel, const char* helpText)
    : ZSBaseControl(plug, box, kNoParameter, font, "", ETextAlign::Centre, helpPanel, helpText) {}

void ZSPresetControl::DrawField(IGraphics& graphics, const char* text) const {
  graphics.PaintBox(kFieldColour, GetDrawBox());
  // The outline uses the text colour, so changing that colour alters both. The fill comes first
  // because it would cover them.
  graphics.StrokeBox(GetTextColour(), GetDrawBox());
  DrawLine(graphics, GetDrawBox(), text);
}

void ZSPresetControl::ReportPresetToHost() const {
  GetPlug()->NotifyHostPresetChanged();
  GetPlug()->SendAllParametersToHost();
}
