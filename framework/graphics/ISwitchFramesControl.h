#pragma once

#include "framework/graphics/IChoiceBoxes.h"
#include "framework/graphics/ISwitchControl.h"

/// A switch that is divided into one part for each frame: a click selects the part's frame.
class ISwitchFramesControl : public ISwitchControl {
 public:
  ISwitchFramesControl(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
                       bool horizontalLayout, EBlendKind blendKind = EBlendKind::SourceAlpha);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;

 private:
  IChoiceBoxes parts_;
};
