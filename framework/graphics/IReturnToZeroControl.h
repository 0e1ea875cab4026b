#pragma once

#include "framework/graphics/IControl.h"

/// An invisible area that sends its parameter back to the minimum when it is clicked.
class IReturnToZeroControl : public IControl {
 public:
  using IControl::IControl;

  void HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override {
    CommitValue(0.0);
  }
  bool Render(IGraphics& /*graphics*/) override { return true; }
};
