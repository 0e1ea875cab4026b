#pragma once

#include "framework/graphics/EDirection.h"
#include "framework/graphics/IControl.h"

/// The base of knobs, which are turned by dragging up or to the right.
class IKnobControl : public IControl {
 public:
  /// The whole range takes a drag of `gearing` times the knob's size; ten times that with control
  /// or shift.
  IKnobControl(DrovaBase* plug, IBox box, int paramIndex, EDirection direction, double gearing,
               EBlendKind blendKind = EBlendKind::SourceAlpha);

  void HandleMouseDrag(int x, int y, int dx, int dy, const IMouseKeys& keys) override;

 protected:
  double AngleBetween(double minAngle, double maxAngle) const {
    return minAngle + GetValue() * (maxAngle - minAngle);
  }

 private:
  EDirection direction_;
  double gearing_;
};
