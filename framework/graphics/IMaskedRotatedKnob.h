#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IKnobControl.h"

/// A knob whose lighting stands still: a fixed base image under a rotating mask and top image.
class IMaskedRotatedKnob : public IKnobControl {
 public:
  /// Angles are degrees.
  IMaskedRotatedKnob(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& base,
                     const IBitmapRef& mask, const IBitmapRef& top, double minAngle,
                     double maxAngle, EDirection direction, double gearing);

  bool Render(IGraphics& graphics) override;

 private:
  IBitmapRef base_;
  IBitmapRef mask_;
  IBitmapRef top_;
  double minAngle_;
  double maxAngle_;
};
