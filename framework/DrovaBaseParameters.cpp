#include <vector>

#include "framework/Diagnostics.h"
#include "framework/DrovaBase.h"

// The host is told after the lock has gone: a host may handle what it is told only once its audio
// thread has moved on, and that thread waits for the lock.

void DrovaBase::SetParameterFromGUI(int paramIndex, double normalized) {
  TraceCall("DrovaBase::SetParameterFromGUI", __LINE__, "%d:%f", paramIndex, normalized);
  IParameter* const parameter = ParameterAt(paramIndex);
  if (!parameter) return;

  {
    const IMutexGuard guard(lock_);
    parameter->ApplyNormalized(normalized);
    HandleParameterChange(paramIndex);
  }
  SendParameterValueToHost(paramIndex, normalized);
}

void DrovaBase::SendAllParametersToHost() {
  std::vector<double> values(GetParameterCount());
  {
    const IMutexGuard guard(lock_);
    for (int i = 0; i < GetParameterCount(); ++i) values[i] = ParameterAt(i)->CurrentNormalized();
  }
  for (int i = 0; i < GetParameterCount(); ++i) SendParameterValueToHost(i, values[i]);
}

void DrovaBase::NotifyAllParametersChanged() {
  for (int i = 0; i < GetParameterCount(); ++i) HandleParameterChange(i);
}

void DrovaBase::RefreshParameterControls() {
  if (!editor_) return;
  for (int i = 0; i < GetParameterCount(); ++i) {
    editor_->PushParameterToControls(i, ParameterAt(i)->GetValue(), /*isNormalized=*/false);
  }
}

void DrovaBase::BindGraphics(std::unique_ptr<IEditorLink> editor) {
  if (!editor) return;
  const IMutexGuard guard(lock_);
  for (int i = 0; i < GetParameterCount(); ++i) {
    editor->PushParameterToControls(i, ParameterAt(i)->CurrentNormalized(), /*isNormalized=*/true);
  }
  editor->CreateBackBuffer();
  editor_ = std::move(editor);
}
