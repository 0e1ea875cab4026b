#pragma once

#include <vector>

#include "framework/DrovaBase.h"

/// One thing that a plug-in told its host.
struct HostCall {
  enum class EKind { BeginEdit, Value, EndEdit, PresetChanged, Resize, ParameterMenu };

  EKind kind;
  int paramIndex = -1;
  double value = 0;

  bool operator==(const HostCall&) const = default;
};

/// A binding without a host. It starts out as the real ones do, with every channel connected, and
/// notes what a host would be told.
class TestBinding : public DrovaBase {
 public:
  using enum HostCall::EKind;

  explicit TestBinding(const IProductConfig& config, EApiKind api = EApiKind::Standalone)
      : DrovaBase(config, api) {
    CreateLatencyDelay();
    SetInputsConnected(0, GetInputCount(), true);
    SetOutputsConnected(0, GetOutputCount(), true);
    DrovaBase::ApplyBlockSize(kDefaultBlockSize);
  }
  ~TestBinding() override { ReleaseEditor(); }

  void BeginHostParameterEdit(int index) override { calls.push_back({BeginEdit, index}); }
  void SendParameterValueToHost(int index, double normalized) override {
    calls.push_back({Value, index, normalized});
  }
  void EndHostParameterEdit(int index) override { calls.push_back({EndEdit, index}); }
  void NotifyHostPresetChanged() override { calls.push_back({PresetChanged}); }
  void ResizeEditorWindow(int /*width*/, int /*height*/) override { calls.push_back({Resize}); }
  void ShowHostParameterMenu(int index, int /*x*/, int /*y*/) override {
    calls.push_back({ParameterMenu, index});
  }

  int GetHostSamplePosition() override { return static_cast<int>(transport.samplePosition); }
  double GetHostTempo() override { return transport.tempo; }
  void GetHostTimeSignature(int& numerator, int& denominator) override {
    numerator = transport.numerator;
    denominator = transport.denominator;
  }
  void GetHostTransport(ITransportInfo& out) override { out = transport; }
  bool EmitMidiEvent(const IMidiEvent& /*event*/) override { return false; }

  std::vector<HostCall> calls;
  ITransportInfo transport;
};
