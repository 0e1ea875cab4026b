#include "framework/graphics/IToggleOverlayControl.h"

IToggleOverlayControl::IToggleOverlayControl(DrovaBase* plug, int x, int y, int paramIndex,
                                             const IBitmapRef& bitmap, IBox targetBox)
    : IBitmapControl(plug, x, y, paramIndex, bitmap), targetBox_(targetBox) {}

bool IToggleOverlayControl::Render(IGraphics& graphics) {
  const bool shown = GetValue() >= 0.5;
  SetHitBox(shown ? GetDrawBox() : targetBox_);
  return !shown || IBitmapControl::Render(graphics);
}
