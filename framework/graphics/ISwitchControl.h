#pragma once

#include "framework/graphics/IBitmapControl.h"

/// Steps to the next frame with every click, and from the last back to the first.
class ISwitchControl : public IBitmapControl {
 public:
  using IBitmapControl::IBitmapControl;

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  void HandleDoubleClick(int x, int y, const IMouseKeys& keys) override;
};
