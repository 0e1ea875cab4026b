#include "framework/rtas/DrovaRTAS.h"

#include "framework/Diagnostics.h"
#include "framework/graphics/IGraphics.h"
#include "framework/rtas/DrovaProcess.h"
#include "framework/rtas/RTASControls.h"

DrovaRTAS::DrovaRTAS(const IProductConfig& config) : DrovaBase(config, EApiKind::RTAS) {
  TraceCall("DrovaRTAS::DrovaRTAS", __LINE__, "%s", config.effectName);
  CreateLatencyDelay();
  DrovaBase::ChangeLatency(config.latency);
  ConnectChannels(GetInputCount(), GetOutputCount());
  DrovaBase::ApplyBlockSize(kDefaultBlockSize);
}

DrovaRTAS::~DrovaRTAS() { ReleaseEditor(); }

void DrovaRTAS::AttachProcess(DrovaProcess& process) {
  process_ = &process;
  if (IGraphics* const graphics = GraphicsOf(*this)) graphics->SetHostHooks(&hostHooks_);
  DropUnusedPresets();
  ApplyBlockSize(process.GetMaxBlockSize());
  HandleHostReady();
}

void DrovaRTAS::ConnectChannels(int inputs, int outputs) {
  const IMutexGuard guard(GetLock());
  ConnectFirstChannels(sideChainConnected_ ? inputs + 1 : inputs, outputs);
}

void DrovaRTAS::ProcessBlock(float** inputs, float** outputs, int frames) {
  const IMutexGuard guard(GetLock());
  BindBuffers(inputs, outputs);
  ProcessToFloat(frames);
}

void DrovaRTAS::ProcessBlockBypassed(float** inputs, float** outputs, int frames) {
  const IMutexGuard guard(GetLock());
  BindBuffers(inputs, outputs);
  PassThroughToFloat(frames);
}

void DrovaRTAS::BindBuffers(float** inputs, float** outputs) {
  BindFloatInputBuffers(0, GetInputCount(), inputs);
  BindFloatOutputBuffers(0, GetOutputCount(), outputs);
}

void DrovaRTAS::SetSideChainConnected(bool connected) {
  const IMutexGuard guard(GetLock());
  if (connected == sideChainConnected_) return;
  ClearScratchBuffers();
  sideChainConnected_ = connected;
}

void DrovaRTAS::SetParameterFromHost(int controlIndex) {
  if (controlIndex < kFirstParameterControl) return;
  const int paramIndex = controlIndex - kFirstParameterControl;

  // Read under the lock, or an edit that comes in between would leave control and parameter apart.
  const IMutexGuard guard(GetLock());
  const std::optional<double> value = RealValueOf(process_->ControlAt(controlIndex));
  if (!value) return;
  if (GetEditor()) GetEditor()->PushParameterToControls(paramIndex, *value, /*isNormalized=*/false);
  ParameterAt(paramIndex)->SetValue(*value);
  HandleParameterChange(paramIndex);
}

bool DrovaRTAS::HasControlFor(int paramIndex) const {
  return process_ && ParameterAt(paramIndex) && process_->ControlAt(ControlOfParameter(paramIndex));
}

void DrovaRTAS::BeginHostParameterEdit(int paramIndex) {
  if (HasControlFor(paramIndex)) process_->TouchControl(ControlOfParameter(paramIndex));
}

void DrovaRTAS::SendParameterValueToHost(int paramIndex, double /*normalized*/) {
  if (!HasControlFor(paramIndex)) return;
  const IParameter& parameter = *ParameterAt(paramIndex);
  if (parameter.GetKind() == EParamKind::None) return;

  const int controlIndex = ControlOfParameter(paramIndex);
  if (const auto value = ControlValueOf(parameter, process_->ControlAt(controlIndex))) {
    process_->SetControlValue(controlIndex, *value);
  }
}

void DrovaRTAS::EndHostParameterEdit(int paramIndex) {
  if (HasControlFor(paramIndex)) process_->ReleaseControl(ControlOfParameter(paramIndex));
}

void DrovaRTAS::NotifyHostPresetChanged() {
  for (int i = 0; i < GetParameterCount(); ++i) {
    BeginHostParameterEdit(i);
    SendParameterValueToHost(i, 0);
    EndHostParameterEdit(i);
  }
}

void DrovaRTAS::MarkStateChangedForHost() { process_->MarkStateChanged(); }

void DrovaRTAS::ResizeEditorWindow(int /*width*/, int /*height*/) {
  process_->RequestEditorResize();
}

int DrovaRTAS::GetHostSamplePosition() { return process_->GetSamplePosition(); }

double DrovaRTAS::GetHostTempo() { return process_->GetTempo(); }

void DrovaRTAS::GetHostTimeSignature(int& numerator, int& denominator) {
  process_->GetTimeSignature(numerator, denominator);
}

void DrovaRTAS::GetHostTransport(ITransportInfo& transport) { process_->GetTransport(transport); }

EHostKind DrovaRTAS::GetHostKind() {
  if (DrovaBase::GetHostKind() == EHostKind::NotIdentified) {
    SetHost("ProTools", process_->QueryHostVersion());
  }
  return DrovaBase::GetHostKind();
}
