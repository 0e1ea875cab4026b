/*
 * Asks for a value over the whole field on a press of any mouse button, and draws the parameter's
 * value or the fixed text in the same box.
 */
#include "plugin/editor/ZSTextInput.h"

ZSTextInput::ZSTextInput(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
                         const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
                         const char* helpText)
    : ZSBaseControl(plug, box, paramIndex, font, fixedText, align, helpPanel, helpText) {
  SetPromptingDisabled(false);
}

void ZSTextInput::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  AskForValueAt(GetDrawBox());
}

bool ZSTextInput::Render(IGraphics& graphics) {
  DrawValueOrFixedText(graphics);
  return true;
}
