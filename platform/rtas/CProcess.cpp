/*
 * Carries out the host's requests on one plug-in instance. Each control operation looks its
 * control up by an index that counts from 1, and most answer kRTASBadArgument when there is none.
 * Changes and gestures are reported to the host under the name reserved in the constructor, so the
 * module must have a host before a process is made. A change that comes from the host takes the
 * same storing and reporting path, and is then applied to the plug-in as well.
 */
#include "platform/rtas/CProcess.h"

#include <utility>

#include "platform/rtas/RTASHost.h"
#include "platform/rtas/RTASModule.h"

namespace {

// Copies what fits and puts the terminator right after it. `out` must not be empty, or size() - 1
// would wrap around; the callers check that first.
int Deliver(const std::string& text, std::span<char> out) {
  out[text.copy(out.data(), out.size() - 1)] = '\0';
  return kRTASNoError;
}

}  // namespace

CProcess::CProcess() : dispatchName_(FicSDSReserveName()) {}

int CProcess::HandleHostRequests(int waitMilliseconds) const {
  return GetRTASHost().DeliverRequests(dispatchName_, waitMilliseconds);
}

// The size after the insertion is the new index: the first control gets 1.
int CProcess::AddControl(std::unique_ptr<CPluginControl> control) {
  controls_.push_back(std::move(control));
  return static_cast<int>(controls_.size());
}

CPluginControl* CProcess::ControlAt(int controlIndex) const {
  const bool exists = controlIndex >= 1 && controlIndex <= std::ssize(controls_);
  return exists ? controls_[controlIndex - 1].get() : nullptr;
}

// Until a bypass control is set the index is 0, which finds no control and so means not bypassed.
bool CProcess::IsBypassed() const {
  const CPluginControl* const control = ControlAt(bypassIndex_);
  return control && control->GetValue() > 0;
}

int CProcess::DescribeControl(int controlIndex, RTASControlInfo& info) const {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control) return kRTASBadArgument;
  info = {control->GetID(), control->GetStepCount(), IsMasterBypassControl(controlIndex)};
  return kRTASNoError;
}

int CProcess::GetControlName(int controlIndex, std::span<char> out) const {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control || out.empty()) return kRTASBadArgument;
  return Deliver(control->GetName(out.size() - 1), out);
}

int CProcess::GetControlText(int controlIndex, int controlValue, std::span<char> out) const {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control || out.empty()) return kRTASBadArgument;
  return Deliver(control->FormatValue(controlValue, out.size() - 1), out);
}

// An index outside the list is no error here: the answer is simply 0.
int CProcess::CanAutomateControl(int controlIndex, int16_t& answer) {
  const CPluginControl* const control = ControlAt(controlIndex);
  answer = control && control->IsAutomatable() ? 1 : 0;
  return kRTASNoError;
}

int CProcess::GetControlValue(int controlIndex, int& controlValue) {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control) return kRTASBadArgument;
  controlValue = control->GetValue();
  return kRTASNoError;
}

int CProcess::GetControlDefault(int controlIndex, int& controlValue) {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control) return kRTASBadArgument;
  controlValue = control->GetDefaultValue();
  return kRTASNoError;
}

int CProcess::SetControlValue(int controlIndex, int controlValue) {
  CPluginControl* const control = ControlAt(controlIndex);
  if (!control) return kRTASBadArgument;
  // Stored before the report, so that a host that reads the value back during the call gets the
  // new one.
  control->SetValue(controlValue);
  return GetRTASHost().ControlChanged(dispatchName_, controlIndex, controlValue);
}

int CProcess::TouchControl(int controlIndex) {
  if (!ControlAt(controlIndex)) return kRTASBadArgument;
  return GetRTASHost().ControlTouched(dispatchName_, controlIndex);
}

int CProcess::ReleaseControl(int controlIndex) {
  if (!ControlAt(controlIndex)) return kRTASBadArgument;
  return GetRTASHost().ControlReleased(dispatchName_, controlIndex);
}

int CProcess::ChangeControlForHost(int controlIndex, int controlValue) {
  const CPluginControl* const control = ControlAt(controlIndex);
  if (!control) return kRTASBadArgument;
  if (control->GetValue() == controlValue) return kRTASNoError;

  const int result = SetControlValue(controlIndex, controlValue);
  // Applied even when the report to the host failed; the caller still gets the report's result
  // code.
  ApplyHostControlValue(controlIndex);
  return result;
}

int CProcess::BuildEditorView() {
  // The new view is created while the earlier one still exists. If creation answers null, the
  // earlier one is destroyed all the same.
  editorView_ = CreateEditorView();
  return editorView_ ? kRTASNoError : kRTASFailed;
}

void CProcess::AttachEditorWindow(HostWindowPort* port) {
  // Has no effect before BuildEditorView has made a view. A null port changes nothing here, so
  // taking the window away is left to overrides.
  if (port && editorView_) editorView_->SetEnabled(true);
}

void CProcess::UpdateEditorView(const HostRect& area) {
  if (editorView_) editorView_->Update(area);
}
