/*
 * Routes pointer, wheel and key events to the control they hit. A press captures the control under
 * it, and FindControlAt then answers that control until the capture ends, so drags and the release
 * reach it even outside its box. lastX_ and lastY_ hold the point from which the next drag step is
 * measured. A press on a parameter's control also opens a host edit, kept in editedParam_, and
 * handlingPress_ keeps a release from closing it while the press handler still runs.
 */
#include <utility>

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"

// Searches from the last control to the first, so the later one wins where two overlap. A captured
// control is answered without any test of position, hiding or graying.
int IGraphics::FindControlAt(int x, int y, bool overMode) const {
  if (captureIndex_ != kNoControl) return captureIndex_;
  for (int i = controls_.GetSize() - 1; i >= 0; --i) {
    const IControl& control = *controls_.Get(i);
    const bool inert = control.IsGrayed() && !(overMode && control.TakesHoverWhileGrayed());
    if (!control.IsHidden() && !inert && control.ContainsPoint(x, y)) return i;
  }
  return kNoControl;
}

void IGraphics::EndMouseCapture() {
  Capture(kNoControl, -1, -1);
  if (!handlingPress_) EndHostEdit();
}

void IGraphics::DispatchMouseDown(int x, int y, const IMouseKeys& keys) {
  // The old capture must go first, or FindControlAt would answer the captured control instead of
  // the one under the pointer.
  EndMouseCapture();
  const int index = FindControlAt(x, y);
  IControl* const control = ControlAt(index);
  if (!control || GivePressToHost(control->GetParamIndex(), x, y, keys)) return;

  // Set before the handler runs, so that a release arriving inside it can clear captureIndex_,
  // which the last test of this method reads.
  Capture(index, x, y);
  handlingPress_ = true;
  // Opened before the handler, because a control such as IInvisibleSwitchControl commits its value
  // right in HandleMouseDown.
  BeginHostEdit(control->GetParamIndex());
  control->HandleMouseDown(x, y, keys);
  handlingPress_ = false;

  // A popup menu has swallowed the release; the middle button cannot drag.
  if (captureIndex_ == kNoControl || !(keys.left || keys.right)) EndHostEdit();
}

void IGraphics::DispatchMouseUp(int x, int y, const IMouseKeys& keys) {
  // Looked up before the capture is cleared, so that the dragged control still gets a release
  // outside its box.
  IControl* const control = ControlAt(FindControlAt(x, y));
  Capture(kNoControl, -1, -1);
  if (control) control->HandleMouseUp(x, y, keys);
  if (!handlingPress_) EndHostEdit();
}

void IGraphics::DispatchCaptureLost() {
  if (captureIndex_ != kNoControl) DispatchMouseUp(lastX_, lastY_, {});
}

void IGraphics::DispatchMouseDrag(int x, int y, const IMouseKeys& keys) {
  IControl* const control = ControlAt(captureIndex_);
  if (!control || (x == lastX_ && y == lastY_)) return;
  // From a last point of (100, 80), a move to (103, 76) gives dx 3 and dy -4, and the next step
  // starts at (103, 76).
  const int dx = x - std::exchange(lastX_, x);
  const int dy = y - std::exchange(lastY_, y);
  control->HandleMouseDrag(x, y, dx, dy, keys);
}

bool IGraphics::DispatchDoubleClick(int x, int y, const IMouseKeys& keys) {
  EndMouseCapture();
  const int index = FindControlAt(x, y);
  IControl* const control = ControlAt(index);
  if (!control) return false;

  if (!control->TakesDoubleClickAsClick()) {
    control->HandleDoubleClick(x, y, keys);
    return false;
  }
  Capture(index, x, y);
  control->HandleMouseDown(x, y, keys);
  return true;
}

void IGraphics::DispatchWheel(int x, int y, const IMouseKeys& keys, int notches) {
  IControl* const control = controls_.Get(FindControlAt(x, y));
  if (control) control->HandleWheel(x, y, keys, notches);
}

bool IGraphics::DispatchKey(int x, int y, EKeyCode key) {
  const int index = FindControlAt(x, y);
  // Index 0 counts as no hit here, as in NoteAutomationTarget, and leaves the key to the fallback.
  IControl* const control = index > 0 ? ControlAt(index) : keyFallback_.get();
  return control && control->HandleKey(x, y, key);
}

bool IGraphics::DispatchMouseOver(int x, int y, const IMouseKeys& keys) {
  if (!overHandling_) return false;
  const int index = FindControlAt(x, y, /*overMode=*/true);
  IControl* const control = ControlAt(index);
  if (!control) return true;

  lastX_ = x;
  lastY_ = y;
  control->HandleMouseOver(x, y, keys);
  IControl* const previous = ControlAt(std::exchange(overIndex_, index));
  if (previous && previous != control) previous->HandleMouseLeave();
  return true;
}

void IGraphics::DispatchMouseLeave() {
  for (IControl* control : controls_) control->HandleMouseLeave();
  overIndex_ = kNoControl;
}

int IGraphics::NoteAutomationTarget(int x, int y) {
  const int index = FindControlAt(x, y);
  const int target = index > 0 ? ControlAt(index)->GetParamIndex() : kNoParameter;
  automationTarget_ = target;
  return target;
}

void IGraphics::TickIdleControls() {
  for (IControl* control : controls_) control->IdleTick();
}

void IGraphics::Capture(int index, int x, int y) {
  captureIndex_ = index;
  lastX_ = x;
  lastY_ = y;
}

bool IGraphics::GivePressToHost(int paramIndex, int x, int y, const IMouseKeys& keys) {
  if (paramIndex < 0) return false;
  if (keys.right && plug_.GetApiKind() == EApiKind::VST3) {
    plug_.ShowHostParameterMenu(paramIndex, x, y);
    return true;
  }
  return hostHooks_->OfferClickToHost(paramIndex, keys);
}

void IGraphics::BeginHostEdit(int paramIndex) {
  // One is still open when this press comes from the message loop of another press's dialog.
  EndHostEdit();
  if (paramIndex < 0) return;
  editedParam_ = paramIndex;
  plug_.BeginHostParameterEdit(paramIndex);
}

void IGraphics::EndHostEdit() {
  // Cleared before the host is told, so each edit is ended once and a further call does nothing.
  const int paramIndex = std::exchange(editedParam_, kNoParameter);
  if (paramIndex != kNoParameter) plug_.EndHostParameterEdit(paramIndex);
}
