/*
 * Each click swaps the banner and the help panel and sets the pointer-over handling to match, so
 * exactly one of the two is left visible.
 */
#include "plugin/editor/ZSHelpSwitch.h"

#include "framework/graphics/IGraphics.h"
#include "plugin/editor/ZSAboutSwitch.h"
#include "plugin/editor/ZSHelpPanel.h"

ZSHelpSwitch::ZSHelpSwitch(DrovaBase* plug, int x, int y, const IBitmapRef& bitmap,
                           ZSAboutSwitch& banner, ZSHelpPanel& helpPanel)
    : IBitmapControl(plug, x, y, kNoParameter, bitmap), banner_(banner), helpPanel_(helpPanel) {
  SetDoubleClickAsClick(true);
}

void ZSHelpSwitch::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  // No separate flag is kept: a visible banner means that help is off, so this click turns it on.
  const bool helpOn = !banner_.IsHidden();
  banner_.SetHidden(helpOn);
  if (helpOn) helpPanel_.SetHelpText("Mouse over a control to get info");
  helpPanel_.SetHidden(!helpOn);
  GetGraphics()->SetOverHandling(helpOn);
  CommitValue(helpOn ? 1 : 0);
}
