#pragma once

#include "framework/rtas/DrovaProcess.h"
#include "platform/rtas/CEffectProcessRTAS.h"

/// The real-time form of the process: it renders, and gets MIDI and musical time from the host's
/// Direct MIDI client.
class DrovaProcessRTAS final : public DrovaProcess, public CEffectProcessRTAS {
 public:
  explicit DrovaProcessRTAS(int32_t id);

  /// All of these: [any thread]
  int GetMaxBlockSize() const override { return GetMaximumQuantum(); }
  double GetTempo() const override;
  void GetTimeSignature(int& numerator, int& denominator) const override;
  /// The low 32 bits.
  int GetSamplePosition() const override;
  /// The host tells neither its bar nor its cycle.
  void GetTransport(ITransportInfo& transport) const override;
  /// No for an index that names no control.
  int CanAutomateControl(int controlIndex, int16_t& answer) override;
  int ReportLatency(int& samples) override;

 private:
  /// These two: [audio thread]
  void RenderBlock(float** inputs, float** outputs, int frames) override;
  void DrainMidiInput();
};
