#pragma once

#include "framework/graphics/IControl.h"

/// An area that toggles between 0 and 1 when it is clicked, and draws nothing.
class IInvisibleSwitchControl : public IControl {
 public:
  IInvisibleSwitchControl(DrovaBase* plug, IBox box, int paramIndex);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& /*graphics*/) override { return true; }
};
