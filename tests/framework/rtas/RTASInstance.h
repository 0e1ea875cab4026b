#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/Text.h"
#include "tests/framework/rtas/RTASTestHost.h"

constexpr int32_t kChunkID = FourCharCode("Qvmx");
/// The host's numbers of the plug-in's controls: the bypass, then each parameter.
constexpr int kBypassControl = 1;
constexpr int ControlOf(int paramIndex) { return paramIndex + 2; }

/// A chunk record on the heap, with not one byte to spare.
class ChunkRecord {
 public:
  explicit ChunkRecord(std::span<const uint8_t> state);
  ChunkRecord(std::initializer_list<double> values);

  HostChunk& Get() { return *reinterpret_cast<HostChunk*>(bytes.data()); }
  std::vector<uint8_t> State() const { return {bytes.begin() + sizeof(HostChunk), bytes.end()}; }

  std::vector<uint8_t> bytes;
};

/// One instantiated effect type, reached only through the module's routines. The calls that answer
/// no result code fail the test when the module reports an error.
class RTASInstance {
 public:
  using Channels = std::vector<std::vector<float>>;

  /// Throws when the module refuses.
  explicit RTASInstance(RTASTestHost& host, const char (&type)[5] = "ZSN3", int sampleRate = 44100,
                        EProcessMode mode = EProcessMode::RealTime);
  RTASInstance(const RTASInstance&) = delete;
  RTASInstance& operator=(const RTASInstance&) = delete;
  ~RTASInstance();

  template <typename Routine, typename... Arguments>
  int Call(Routine RTASRoutines::*routine, Arguments&&... arguments) const {
    return (host_.routines->*routine)(process_, std::forward<Arguments>(arguments)...);
  }

  /// One block. The MIDI packets that the host holds are used up.
  Channels Render(Channels inputs, int outputCount, float* sideChain = nullptr) const;
  void SetControl(int control, int value) const;
  int ControlValue(int control) const;
  std::string ControlName(int control, size_t maxLength = 31) const;
  std::string ControlText(int control) const;
  int ControlUnderMouse() const;
  int StateChangeCount() const;

  ChunkRecord Save() const;
  int Load(ChunkRecord record) const;
  bool Matches(ChunkRecord record) const;

  /// What the routines act on, for a test that has the module linked in to look inside.
  CEffectProcess* GetProcess() const { return process_; }

  /// As a host does it: bounds, view, then the native window. Answers the last result.
  int OpenEditor(void* window) const;
  void CloseEditor() const;

 private:
  RTASTestHost& host_;
  CEffectProcess* process_ = nullptr;
};
