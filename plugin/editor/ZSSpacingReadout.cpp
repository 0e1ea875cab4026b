/*
 * Stores a number from whichever thread sets it and formats it at drawing time, in a buffer local
 * to Render.
 */
#include "plugin/editor/ZSSpacingReadout.h"

#include "framework/Text.h"

namespace {

constexpr float kWeight = 0.4F;
constexpr int kTextSize = 24;

}  // namespace

ZSSpacingReadout::ZSSpacingReadout(DrovaBase* plug, IBox box, const IBitmapRef& font,
                                   ZSHelpPanel* helpPanel, const char* helpText)
    : ZSBaseControl(plug, box, kNoParameter, font, "", ETextAlign::Near, helpPanel, helpText) {
  SetBlendWeight(kWeight);
}

bool ZSSpacingReadout::Render(IGraphics& graphics) {
  char text[kTextSize];
  // Two decimals are written, so 12 reads "12.00".
  FormatText(text, "%2.2f", spacing_.Load());
  DrawLine(graphics, GetDrawBox(), text);
  return true;
}

void ZSSpacingReadout::SetSpacing(float semitones) {
  // Stored before the control is marked, so that the redraw this asks for finds the new value.
  spacing_ = semitones;
  // A redraw that is under way may have read the old value.
  SetRedrawPending();
  MarkDirty(false);
}
