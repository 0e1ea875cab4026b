#pragma once

#include "framework/graphics/IControl.h"

/// A box filled with one colour.
class IPanelControl : public IControl {
 public:
  IPanelControl(DrovaBase* plug, IBox box, const IArgb& colour);

  bool Render(IGraphics& graphics) override;

 private:
  IArgb colour_;
};
