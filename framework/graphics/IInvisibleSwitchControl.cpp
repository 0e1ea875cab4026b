/*
 * Flips the value on each press: anything below 0.5 becomes 1, and the rest becomes 0.
 */
#include "framework/graphics/IInvisibleSwitchControl.h"

IInvisibleSwitchControl::IInvisibleSwitchControl(DrovaBase* plug, IBox box, int paramIndex)
    : IControl(plug, box, paramIndex, EBlendKind::Opaque) {}

void IInvisibleSwitchControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  CommitValue(GetValue() < 0.5 ? 1.0 : 0.0);
}
