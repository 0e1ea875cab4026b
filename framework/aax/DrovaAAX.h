#pragma once

#include <atomic>

#include "framework/DrovaBase.h"
#include "framework/aax/AAXHostHooks.h"
#include "framework/aax/AAX_CDrovaParameters.h"

/// The AAX binding: one object that is both the plug-in and the host's effect-parameters object.
/// The host's last release deletes it.
class DrovaAAX : public DrovaBase, public AAX_CDrovaParameters {
 public:
  explicit DrovaAAX(const IProductConfig& config);
  ~DrovaAAX() override;

  // ---- Called by the plug-in and its editor. An index outside the list does nothing. ----

  void BeginHostParameterEdit(int paramIndex) override;
  void SendParameterValueToHost(int paramIndex, double normalized) override;
  void EndHostParameterEdit(int paramIndex) override;
  void NotifyHostPresetChanged() override {}
  /// The host keeps its own copy of each value.
  void SendLoadedValuesToHost() override { SendAllParametersToHost(); }
  void MarkStateChangedForHost() override { CountChange(); }
  void ResizeEditorWindow(int width, int height) override;
  void ChangeLatency(int samples) override;
  bool EmitMidiEvent(const IMidiEvent& /*event*/) override { return false; }
  AAXHostHooks& GetHostHooks() { return hostHooks_; }

  /// Until the first block, the transport stands at 0, in 4/4 at 120 beats per minute. [any thread]
  int GetHostSamplePosition() override;
  double GetHostTempo() override;
  void GetHostTimeSignature(int& numerator, int& denominator) override;
  void GetHostTransport(ITransportInfo& transport) override;

  // ---- Called by the host ----

  /// [any thread]
  AAXResult SetParameterFromHost(const char* id, double normalized,
                                 EAAXUpdateSource source) override;
  /// [audio thread]
  void RenderBlock(const AAXRenderContext& context) override;

  /// There is one chunk, under the plug-in's code (DrovaAAXChunks.cpp). [any thread]
  AAXResult ChunkIdAt(int32_t index, uint32_t& id) override;
  AAXResult ChunkByteSize(uint32_t id, int32_t& size) override;
  AAXResult FillChunk(uint32_t id, HostChunk& chunk) override;
  AAXResult ApplyChunk(uint32_t id, const HostChunk& chunk) override;
  AAXResult ChunkMatchesState(const HostChunk& chunk, bool& matches) override;

 protected:
  AAXResult SetUpEffect() override;

 private:
  void ApplyHostValue(int paramIndex, double normalized);
  void ReceivePackets(const AAXMidiBuffer& buffer);
  uint32_t GetChunkID() const { return static_cast<uint32_t>(GetUniqueID()); }

  /// Owned by the parameter manager.
  AAX_IParameter* bypass_ = nullptr;
  std::atomic<const AAX_ITransport*> transport_;
  AAXHostHooks hostHooks_;
};
