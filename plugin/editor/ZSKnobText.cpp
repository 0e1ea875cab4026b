/*
 * Splits one control into a knob at the top and a value field near the bottom. Clicks are told
 * apart by the value box, while drags and the wheel go to the base knob with just the control key
 * passed on. Rendering draws the two parts in their own boxes.
 */
#include "plugin/editor/ZSKnobText.h"

#include "framework/IParameter.h"
#include "framework/graphics/IGraphics.h"

namespace {

// That of the background under the knobs.
constexpr IArgb kFaceColour{255, 215, 215, 215};

}  // namespace

// The value box is 13 pixels high: with a bottom edge at 100 it runs from 83 to 96. The knob box
// is one frame large, from the top left corner.
ZSKnobText::ZSKnobText(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& strip,
                       const IBitmapRef& font, ZSHelpPanel* helpPanel, const char* helpText,
                       bool useParameterValue, bool promptingDisabled)
    : ZSKnob(plug, box, paramIndex, strip, helpPanel, helpText, font),
      useParameterValue_(useParameterValue),
      valueBox_{box.left, box.bottom - 17, box.right, box.bottom - 4},
      knobBox_(strip.FrameBoxAt(box.left, box.top)) {
  SetPromptingDisabled(promptingDisabled);
}

void ZSKnobText::HandleMouseDown(int x, int y, const IMouseKeys& keys) {
  if (valueBox_.Contains(x, y)) {
    // The value field is tested first, so an alt click on it asks for a value and does not restore
    // the default.
    AskForValueAt(valueBox_);
  } else if (keys.alt && GetDefaultValue() >= 0) {
    // A negative default means that there is none to restore, and the click then does nothing.
    CommitValue(GetDefaultValue());
  }
}

void ZSKnobText::HandleMouseDrag(int /*x*/, int /*y*/, int dx, int dy, const IMouseKeys& keys) {
  Turn(dx, dy, keys.ctrl);
}

void ZSKnobText::HandleDoubleClick(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  AskForValueAt(valueBox_);
}

void ZSKnobText::HandleWheel(int x, int y, const IMouseKeys& keys, int notches) {
  // Builds a fresh key state so that shift, which the base knob's drag accepts as fine, is not
  // passed on.
  ZSKnob::HandleWheel(x, y, {.ctrl = keys.ctrl}, notches);
}

bool ZSKnobText::Render(IGraphics& graphics) {
  if (IsGrayed()) graphics.PaintBox(kFaceColour, knobBox_);
  const IParameter* const parameter = useParameterValue_ ? GetParameter() : nullptr;
  // Falls back to the control's own value when the parameter is not wanted or there is none.
  DrawKnob(graphics, knobBox_, parameter ? parameter->CurrentNormalized() : GetValue());
  DrawValue(graphics, valueBox_);
  return true;
}
