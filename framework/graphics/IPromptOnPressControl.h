#pragma once

#include "framework/graphics/IControl.h"

/// An invisible area that asks for its parameter's value when any button is pressed on it.
class IPromptOnPressControl : public IControl {
 public:
  IPromptOnPressControl(DrovaBase* plug, IBox box, int paramIndex);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& /*graphics*/) override { return true; }
};
