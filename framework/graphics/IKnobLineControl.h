#pragma once

#include "framework/graphics/IKnobControl.h"

/// A knob that is drawn as a pointer line.
class IKnobLineControl : public IKnobControl {
 public:
  /// An outer radius of 0 is half the box's width. Angles are radians, clockwise from straight up.
  IKnobLineControl(DrovaBase* plug, IBox box, int paramIndex, const IArgb& colour,
                   double innerRadius, double outerRadius, double minAngle, double maxAngle,
                   EDirection direction, double gearing);

  bool Render(IGraphics& graphics) override;

 private:
  IArgb colour_;
  float minAngle_;
  float maxAngle_;
  float innerRadius_;
  float outerRadius_;
};
