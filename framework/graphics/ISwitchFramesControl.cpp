#include "framework/graphics/ISwitchFramesControl.h"

ISwitchFramesControl::ISwitchFramesControl(DrovaBase* plug, int x, int y, int paramIndex,
                                           const IBitmapRef& bitmap, bool horizontalLayout,
                                           EBlendKind blendKind)
    : ISwitchControl(plug, x, y, paramIndex, bitmap, blendKind) {
  SetPromptingDisabled(false);
  const IBox& box = GetDrawBox();
  for (int i = 0; i < bitmap.frames; ++i) {
    const int size = (horizontalLayout ? box.Width() : box.Height()) / bitmap.frames;
    parts_.push_back(horizontalLayout ? IBox{x + i * size, y, x + (i + 1) * size, box.bottom}
                                      : IBox{x, y + i * size, box.right, y + (i + 1) * size});
  }
}

void ISwitchFramesControl::HandleMouseDown(int x, int y, const IMouseKeys& /*keys*/) {
  CommitValue(ChoiceValueAt(parts_, x, y).value_or(GetValue()));
}
