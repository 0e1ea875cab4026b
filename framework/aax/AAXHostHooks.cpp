/*
 * Passes a click on a parameter to the AAX host, together with the modifier keys, and reports
 * whether the host took it.
 */
#include "framework/aax/AAXHostHooks.h"

#include "framework/aax/AAXParameters.h"

bool AAXHostHooks::OfferClickToHost(int paramIndex, const IMouseKeys& keys) {
  if (!container_) return false;
  // Keys are OR-ed, so one counts if either the host or the editor saw it.
  uint32_t modifiers = container_->GetModifiers();
  if (keys.shift) modifiers |= AAX_IViewContainer::kShift;
  if (keys.alt) modifiers |= AAX_IViewContainer::kAlt;
  if (keys.ctrl) modifiers |= AAX_IViewContainer::kControl;
  if (keys.right) modifiers |= AAX_IViewContainer::kRightButton;
  return container_->OfferClick(AAXParameterID(paramIndex).Get(), modifiers) == kAAXSuccess;
}
