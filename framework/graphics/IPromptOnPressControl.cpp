#include "framework/graphics/IPromptOnPressControl.h"

IPromptOnPressControl::IPromptOnPressControl(DrovaBase* plug, IBox box, int paramIndex)
    : IControl(plug, box, paramIndex) {
  SetPromptingDisabled(false);
}

void IPromptOnPressControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  AskForValue();
  MarkDirty(true);
}
