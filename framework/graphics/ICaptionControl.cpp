/*
 * Formats the parameter's value afresh at each redraw, and opens the value prompt on clicks.
 */
#include "framework/graphics/ICaptionControl.h"

#include "framework/graphics/ValueCaption.h"

ICaptionControl::ICaptionControl(DrovaBase* plug, IBox box, int paramIndex, const ITextStyle& style,
                                 bool showLabel)
    : ITextControl(plug, box, paramIndex, style), showLabel_(showLabel) {}

// Unlike in the base class, the left button prompts too, and a double click does not restore the
// default.
void ICaptionControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) {
  if (keys.left || keys.right) AskForValue();
}

void ICaptionControl::HandleDoubleClick(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  AskForValue();
}

bool ICaptionControl::Render(IGraphics& graphics) {
  const IParameter* const parameter = GetParameter();
  // Without a parameter nothing is drawn, which counts as success.
  return !parameter || RenderInDrawBox(graphics, ValueCaption(*parameter, showLabel_).Get());
}
