#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IKnobControl.h"

/// A knob that is drawn as one frame of a stacked strip.
class IFrameStripKnob : public IKnobControl {
 public:
  IFrameStripKnob(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
                  EDirection direction, double gearing);

  bool Render(IGraphics& graphics) override;

 private:
  IBitmapRef bitmap_;
};
