/*
 * Shows the knob's value as the angle of a line that runs between two radii around the centre of
 * the box.
 */
#include "framework/graphics/IKnobLineControl.h"

#include "framework/graphics/IGraphics.h"

IKnobLineControl::IKnobLineControl(DrovaBase* plug, IBox box, int paramIndex, const IArgb& colour,
                                   double innerRadius, double outerRadius, double minAngle,
                                   double maxAngle, EDirection direction, double gearing)
    : IKnobControl(plug, box, paramIndex, direction, gearing, EBlendKind::Opaque),
      colour_(colour),
      minAngle_(static_cast<float>(minAngle)),
      maxAngle_(static_cast<float>(maxAngle)),
      innerRadius_(static_cast<float>(innerRadius)),
      outerRadius_(static_cast<float>(outerRadius == 0 ? 0.5 * box.Width() : outerRadius)) {}

bool IKnobLineControl::Render(IGraphics& graphics) {
  const IBox& box = GetDrawBox();
  // Halved as a float, so that edges at 10 and 35 give a centre of 22.5 rather than 22.
  const float cx = static_cast<float>(box.left + box.right) * 0.5F;
  const float cy = static_cast<float>(box.top + box.bottom) * 0.5F;
  // With limits of -2.4 and 2.4, a value of 0.75 gives an angle of 1.2.
  const auto angle = static_cast<float>(AngleBetween(minAngle_, maxAngle_));
  return graphics.StrokeSpoke(colour_, cx, cy, angle, innerRadius_, outerRadius_, GetBlend(),
                              /*antiAlias=*/true);
}
