/*
 * Turns each drag step into a change of value: the step's share of the box, divided by the
 * gearing.
 */
#include "framework/graphics/IKnobControl.h"

namespace {

constexpr double kFineGearing = 10;

}  // namespace

IKnobControl::IKnobControl(DrovaBase* plug, IBox box, int paramIndex, EDirection direction,
                           double gearing, EBlendKind blendKind)
    : IControl(plug, box, paramIndex, blendKind), direction_(direction), gearing_(gearing) {}

void IKnobControl::HandleMouseDrag(int /*x*/, int /*y*/, int dx, int dy, const IMouseKeys& keys) {
  const double gearing = keys.ctrl || keys.shift ? gearing_ * kFineGearing : gearing_;
  // Upward drags have a negative dy, hence the sign. On a knob 100 high with gearing 4, 20 pixels
  // up add 0.05, or 0.005 with shift.
  const double distance = direction_ == EDirection::Vertical
                              ? static_cast<double>(-dy) / GetDrawBox().Height()
                              : static_cast<double>(dx) / GetDrawBox().Width();
  CommitValue(GetValue() + distance / gearing);
}
