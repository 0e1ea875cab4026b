#include "framework/rtas/DrovaProcess.h"

#include <string>
#include <utility>

#include "framework/Product.h"
#include "framework/graphics/IGraphics.h"
#include "framework/rtas/RTASControls.h"
#include "platform/rtas/CEffectGroup.h"
#include "platform/rtas/RTASHost.h"
#include "platform/rtas/RTASModule.h"

namespace {

constexpr int kNewestDirectMIDIVersion = 7;

}  // namespace

DrovaProcess::DrovaProcess(int32_t id)
    : id_(id),
      moduleInstance_(GetRTASModuleInstance()),
      plug_(static_cast<DrovaRTAS*>(CreatePlugInstance().release())) {}

DrovaProcess::~DrovaProcess() {
  DrovaProcess::SetEditor(nullptr);
  if (midiClient_) FicUnRegisterDirectMIDIClient(midiClient_);
  plug_.reset();
}

IGraphics* DrovaProcess::GetGraphics() const { return plug_ ? GraphicsOf(*plug_) : nullptr; }

int DrovaProcess::QueryHostVersion() const {
  // The major number is the high byte; the low byte holds the other two, four bits each.
  const int version = FicGetVersion();
  return ((version >> 8) * 2560 + (version & 0xFF)) * 16;
}

void DrovaProcess::SetUpEffect() {
  if (!plug_) return;
  SetMasterBypassControl(AddControl(MakeBypassControl()));
  for (int i = 0; i < plug_->GetParameterCount(); ++i) {
    if (auto control = MakeParameterControl(*plug_->ParameterAt(i), i)) {
      AddControl(std::move(control));
    }
  }
  if (GetMode() != EProcessMode::Offline) RegisterMidiClient();

  plug_->ConnectChannels(GetConnectedInputCount(), GetConnectedOutputCount());
  plug_->ApplySampleRate(GetSampleRate());
  plug_->PrepareProcessing();
}

void DrovaProcess::RegisterMidiClient() {
  for (int version = kNewestDirectMIDIVersion; version >= 1; --version) {
    DirectMIDIClient* client = nullptr;
    if (FicRegisterDirectMIDIClient(version, *this, this, client) != kRTASNoError || !client) {
      continue;
    }
    midiClient_ = client;
    const std::string inputName = std::string(plug_->GetEffectName()) + " Midi";
    client->CreateInput(0, inputName.c_str(), 1, 0);
    return;
  }
}

void DrovaProcess::OnSideChainConnected() {
  CEffectProcess::OnSideChainConnected();
  if (plug_) plug_->SetSideChainConnected(true);
}

void DrovaProcess::OnSideChainDisconnected() {
  CEffectProcess::OnSideChainDisconnected();
  if (plug_) plug_->SetSideChainConnected(false);
}

void DrovaProcess::ApplyHostControlValue(int controlIndex) {
  if (ControlAt(controlIndex) && !IsMasterBypassControl(controlIndex)) {
    plug_->SetParameterFromHost(controlIndex);
  }
}

int DrovaProcess::SetControlValue(int controlIndex, int controlValue) {
  if (CPluginControl* const control = ControlAt(controlIndex)) control->SetValue(controlValue);
  return CProcess::SetControlValue(controlIndex, controlValue);
}

int DrovaProcess::GetControlValue(int controlIndex, int& controlValue) {
  return CProcess::GetControlValue(controlIndex, controlValue);
}

int DrovaProcess::GetControlDefault(int controlIndex, int& controlValue) {
  return CProcess::GetControlDefault(controlIndex, controlValue);
}

int DrovaProcess::TouchControl(int controlIndex) { return CProcess::TouchControl(controlIndex); }

int DrovaProcess::ReleaseControl(int controlIndex) {
  return CProcess::ReleaseControl(controlIndex);
}

int DrovaProcess::YieldToHost() {
  HandleHostRequests(/*waitMilliseconds=*/0);
  return CEffectGroup::Idle();
}

int16_t DrovaProcess::SelectPlugInResources() { return UseModuleResourceFile(); }

void DrovaProcess::RestoreResources(int16_t previous) { UseResourceFile(previous); }

int DrovaProcess::HighlightControl(int /*controlIndex*/, int16_t /*highlighted*/,
                                   int16_t /*colour*/) {
  return kRTASNoError;
}

int DrovaProcess::ControlUnderMouse(HostPoint /*point*/, int& controlIndex) {
  IGraphics* const graphics = GetGraphics();
  const int paramIndex = graphics ? graphics->TakeAutomationTarget() : kNoParameter;
  controlIndex = paramIndex >= 0 ? ControlOfParameter(paramIndex) : 0;
  return kRTASNoError;
}
