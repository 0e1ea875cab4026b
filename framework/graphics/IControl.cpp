/*
 * Keeps a control's normalised value in step with the user, the plug-in and the screen. A user's
 * gesture goes through CommitValue, whose MarkDirty(true) clamps the value, asks for a redraw and
 * informs the plug-in. Values from the plug-in enter through ApplyPlugValue, which marks without
 * informing, so they are not sent back. dirty_ requests a redraw, and redrawPending_ makes
 * MarkClean request one more.
 */
#include "framework/graphics/IControl.h"

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/ITextControl.h"
#include "framework/graphics/ValueCaption.h"

namespace {

constexpr double kWheelStep = 0.01;
constexpr double kFineWheelStep = 0.001;
constexpr float kGrayedWeight = 0.25F;
constexpr int kEntryHalfWidth = 15;
constexpr int kEntryHalfHeight = 8;

// Centred on the control whatever its size: {0, 0, 100, 40} gives {35, 12, 65, 28}.
IBox EntryBoxOver(const IBox& box) {
  const int x = (box.left + box.right) / 2;
  const int y = (box.top + box.bottom) / 2;
  return {x - kEntryHalfWidth, y - kEntryHalfHeight, x + kEntryHalfWidth, y + kEntryHalfHeight};
}

}  // namespace

IControl::IControl(DrovaBase* plug, IBox box, int paramIndex, EBlendKind blendKind,
                   float blendWeight)
    : plug_(plug),
      drawBox_(box),
      hitBox_(box),
      paramIndex_(paramIndex),
      blendKind_(blendKind),
      blendWeight_(blendWeight) {}

void IControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) {
  if (keys.right) AskForValue();
}

void IControl::HandleDoubleClick(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  // A negative default means that the plug-in has not pushed a value yet, so there is nothing to
  // restore.
  if (defaultValue_ >= 0) CommitValue(defaultValue_);
}

void IControl::HandleWheel(int /*x*/, int /*y*/, const IMouseKeys& keys, int notches) {
  // The sum may leave the range, as MarkDirty clamps it: with the default limits, one notch up
  // from 0.995 gives 1.005 and ends as 1.
  CommitValue(value_ + notches * (keys.ctrl || keys.shift ? kFineWheelStep : kWheelStep));
}

void IControl::ApplyPlugValue(double normalized) {
  if (defaultValue_ < 0) {
    value_ = normalized;
    defaultValue_ = normalized;
  } else if (value_ != normalized) {
    value_ = normalized;
    // Pending goes before dirty, the order that MarkClean relies on.
    SetRedrawPending();
    MarkDirty(false);
  }
}

void IControl::ApplyAuxPlugValue(int auxIndex, double normalized) {
  // Exchange stores the new value and returns the old one in a single step. An equal value causes
  // no redraw.
  if (AuxParamAt(auxIndex).value.Exchange(normalized) == normalized) return;
  SetRedrawPending();
  MarkDirty(false);
}

void IControl::SetHidden(bool hidden) {
  hidden_ = hidden;
  SetRedrawPending();
  MarkDirty(false);
}

void IControl::SetGrayed(bool grayed) {
  grayed_ = grayed;
  // Ending the gray state sets full weight, not the weight that the constructor was given.
  blendWeight_ = grayed ? kGrayedWeight : 1.0F;
  MarkDirty(false);
}

void IControl::MarkDirty(bool informPlug) {
  // A value in range is not stored again: that could undo another thread's change.
  double value = value_;
  if (value < clampLow_) {
    value_ = value = clampLow_;
  } else if (value > clampHigh_) {
    value_ = value = clampHigh_;
  }
  dirty_ = true;

  // Without informPlug the parameter is not even looked up, so such a call only stores values.
  const IParameter* const parameter = informPlug ? GetParameter() : nullptr;
  if (!parameter) return;
  // The plug-in takes the value first, because the linked caption is then formatted from the
  // parameter itself.
  plug_->SetParameterFromGUI(paramIndex_, value);
  UpdateLinkedTexts(*parameter);
}

void IControl::MarkClean() {
  // Other threads set the pending flag before the dirty flag. With the opposite order here, a
  // change that arrives in between is still drawn.
  dirty_ = false;
  if (redrawPending_.Exchange(false)) dirty_ = true;
}

void IControl::AskForValue() {
  const IParameter* const parameter = GetParameter();
  if (!parameter) return;
  // A parameter with value texts gets the control's whole box; any other gets the small entry box.
  AskForValueAt(parameter->CountValueTexts() > 0 ? drawBox_ : EntryBoxOver(drawBox_));
}

void IControl::AskForValueAt(const IBox& box) {
  const IParameter* const parameter = GetParameter();
  IGraphics* const graphics = GetGraphics();
  if (!parameter || !graphics || promptingDisabled_) return;
  graphics->AskUserForValue(*this, parameter, box);
  SetRedrawPending();
}

void IControl::TakeUserValue(double normalized) {
  if (value_ == normalized) return;
  CommitValue(normalized);
  SetRedrawPending();
}

void IControl::AddAuxParam(int paramIndex) { auxParams_.push_back({0.0, paramIndex}); }

int IControl::FindAuxParam(int paramIndex) const {
  for (size_t i = 0; i < auxParams_.size(); ++i) {
    if (auxParams_[i].paramIndex == paramIndex) return static_cast<int>(i);
  }
  return -1;
}

void IControl::PushAuxParamsToPlug() {
  if (!plug_) return;
  // Sends every value, changed or not.
  for (const IAuxParam& aux : auxParams_) plug_->SetParameterFromGUI(aux.paramIndex, aux.value);
}

// The current value is not clamped to the new limits until the next MarkDirty.
void IControl::SetClampRange(double low, double high) {
  clampLow_ = low;
  clampHigh_ = high;
}

void IControl::LinkTextControls(ITextControl* valueText, ITextControl* nameText) {
  linkedValueText_ = valueText;
  linkedNameText_ = nameText;
}

// Looked up at each call rather than stored, so the control holds no pointer to an editor object
// that has gone.
IGraphics* IControl::GetGraphics() const { return plug_ ? GraphicsOf(*plug_) : nullptr; }

const IParameter* IControl::GetParameter() const {
  return plug_ ? plug_->ParameterAt(paramIndex_) : nullptr;
}

void IControl::CommitValue(double normalized) {
  value_ = normalized;
  MarkDirty(true);
}

void IControl::UpdateLinkedTexts(const IParameter& parameter) {
  if (linkedValueText_) {
    linkedValueText_->ShowText(ValueCaption(parameter, /*withLabel=*/true).Get());
  }
  if (linkedNameText_) linkedNameText_->ShowText(parameter.GetName());
}
