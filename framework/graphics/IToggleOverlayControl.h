#pragma once

#include "framework/graphics/IBitmapControl.h"

/// An image that shows while its value is at least a half. Otherwise it takes the mouse only in a
/// target box.
class IToggleOverlayControl : public IBitmapControl {
 public:
  IToggleOverlayControl(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
                        IBox targetBox);

  bool Render(IGraphics& graphics) override;

 private:
  IBox targetBox_;
};
