#pragma once

#include "framework/DrovaBase.h"
#include "framework/rtas/RTASHostHooks.h"

class DrovaProcess;

/// The RTAS binding. The host never talks to it, only to the process that owns it; what the plug-in
/// has to say to the host goes the other way through that process.
class DrovaRTAS : public DrovaBase {
 public:
  explicit DrovaRTAS(const IProductConfig& config);
  ~DrovaRTAS() override;

  // ---- For the process ----

  /// Right after construction. The host queries below need it.
  void AttachProcess(DrovaProcess& process);
  /// The side chain, when connected, counts as one more input. These three: [audio thread]
  void ConnectChannels(int inputs, int outputs);
  void ProcessBlock(float** inputs, float** outputs, int frames);
  void ProcessBlockBypassed(float** inputs, float** outputs, int frames);
  /// These two: [any thread]
  void SetSideChainConnected(bool connected);
  /// Gives a parameter the value that its control now has.
  void SetParameterFromHost(int controlIndex);

  // ---- DrovaBase ----

  void BeginHostParameterEdit(int paramIndex) override;
  /// Sends the parameter's real value, whatever `normalized` is.
  void SendParameterValueToHost(int paramIndex, double normalized) override;
  void EndHostParameterEdit(int paramIndex) override;
  void NotifyHostPresetChanged() override;
  void MarkStateChangedForHost() override;
  /// The host asks for the new size itself.
  void ResizeEditorWindow(int width, int height) override;
  int GetHostSamplePosition() override;
  double GetHostTempo() override;
  void GetHostTimeSignature(int& numerator, int& denominator) override;
  void GetHostTransport(ITransportInfo& transport) override;
  EHostKind GetHostKind() override;
  bool EmitMidiEvent(const IMidiEvent& /*event*/) override { return false; }

 private:
  bool HasControlFor(int paramIndex) const;
  void BindBuffers(float** inputs, float** outputs);

  RTASHostHooks hostHooks_;
  /// Guarded by the plug-in lock.
  bool sideChainConnected_ = false;
  DrovaProcess* process_ = nullptr;
};
