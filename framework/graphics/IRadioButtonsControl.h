#pragma once

#include "framework/graphics/EDirection.h"
#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IChoiceBoxes.h"
#include "framework/graphics/IControl.h"

/// A row or column of buttons, spread over the box from edge to edge, of which one is on.
class IRadioButtonsControl : public IControl {
 public:
  /// The bitmap's two frames are off and on. With `reverse` the first button is at the far edge.
  IRadioButtonsControl(DrovaBase* plug, IBox box, int paramIndex, int count,
                       const IBitmapRef& bitmap, EDirection direction, bool reverse = false);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 private:
  IChoiceBoxes buttons_;
  IBitmapRef bitmap_;
};
