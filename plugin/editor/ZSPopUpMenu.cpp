/*
 * Draws an arrow and the value or a fixed text, and asks for a new value over the whole field when
 * the left button is pressed.
 */
#include "plugin/editor/ZSPopUpMenu.h"

#include "framework/graphics/IGraphics.h"

namespace {

constexpr IArgb kArrowColour{255, 200, 200, 200};

}  // namespace

ZSPopUpMenu::ZSPopUpMenu(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
                         const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
                         const char* helpText)
    : ZSBaseControl(plug, box, paramIndex, font, fixedText, align, helpPanel, helpText) {
  SetPromptingDisabled(false);
  // Makes the second press of a quick pair count as a click too.
  SetDoubleClickAsClick(true);
}

void ZSPopUpMenu::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) {
  if (keys.left) AskForValueAt(GetDrawBox());
  // Runs for every button, after any prompt, and marks all controls and not just this one.
  GetGraphics()->MarkAllControlsDirty();
}

bool ZSPopUpMenu::Render(IGraphics& graphics) {
  DrawMenuArrow(graphics, kArrowColour);
  DrawValueOrFixedText(graphics);
  return true;
}
