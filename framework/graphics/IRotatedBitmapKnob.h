#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IKnobControl.h"

/// A knob that is drawn by rotating one image.
class IRotatedBitmapKnob : public IKnobControl {
 public:
  /// Angles are radians. The image turns about a point `verticalOffset` pixels below its centre.
  IRotatedBitmapKnob(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
                     double minAngle, double maxAngle, int verticalOffset, EDirection direction,
                     double gearing);

  bool Render(IGraphics& graphics) override;

 private:
  IBitmapRef bitmap_;
  double minAngle_;
  double maxAngle_;
  int verticalOffset_;
};
