#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/IMidiEvent.h"
#include "platform/rtas/RTASEntryPoints.h"

/// A module's four exports, whether it is loaded or linked in.
struct RTASExports {
  decltype(&WinPlugInOpen) open = nullptr;
  decltype(&NewPlugIn) newPlugIn = nullptr;
  decltype(&_PI_GetRoutineDescriptor) getRoutines = nullptr;
  decltype(&WinPlugInClose) close = nullptr;
};

/// One thing that a process told the host about a control.
struct ControlReport {
  enum class EKind { Touched, Changed, Released };

  EKind kind;
  int control = 0;
  int value = 0;

  bool operator==(const ControlReport&) const = default;
};

/// A Direct MIDI client whose packets and transport the test sets.
class TestMidiClient final : public DirectMIDIClient {
 public:
  static constexpr int kTicksPerSample = 40;

  /// One packet list for each inner list, until the next call.
  void SetPackets(const std::vector<std::vector<IMidiEvent>>& lists);

  int CreateInput(int /*inputIndex*/, const char* name, int /*listCount*/, int /*flags*/) override {
    inputNames.emplace_back(name);
    return kRTASNoError;
  }
  void GetTempo(double& out) override { out = 90; }
  void GetMeter(int& numerator, int& denominator) override {
    numerator = 7;
    denominator = 8;
  }
  void IsTransportRunning(bool& out) override { out = running; }
  void GetCurrentSampleLocation(int64_t& out) override { out = location; }
  void GetStoppedSampleLocation(int64_t& out) override { out = stoppedLocation; }
  void ConvertSamplesToTicks(int64_t samples, int64_t& ticks) override {
    ticks = samples * kTicksPerSample;
  }

  std::vector<std::string> inputNames;
  bool running = false;
  int64_t location = 0;
  int64_t stoppedLocation = 0;

 private:
  std::vector<std::vector<DirectMIDIPacket>> packets_;
  std::vector<DirectMIDIPacketList> lists_;
  /// The count, then the addresses of the lists.
  std::vector<uintptr_t> table_;
};

/// A host that has a module open for as long as it lives. A window port is the native window.
class RTASTestHost final : public RTASHost {
 public:
  using enum ControlReport::EKind;

  /// Throws when the module does not open.
  explicit RTASTestHost(const RTASExports& exports);
  RTASTestHost(const RTASTestHost&) = delete;
  RTASTestHost& operator=(const RTASTestHost&) = delete;
  ~RTASTestHost() { exports_.close(); }

  void HoldKeys(std::initializer_list<int> keys);
  /// What has been reported since the last call.
  std::vector<ControlReport> TakeReports();

  uint16_t GetVersion() override { return version; }
  int GetMaximumQuantum() override { return maximumQuantum; }
  void GetKeys(HostKeyMap& keys) override { keys = keys_; }
  void* NativeWindowOfPort(HostWindowPort& port) override { return &port; }
  int32_t ReserveName() override { return ++lastName; }
  int DispatchToken(const HostToken& token) override;
  int ControlChanged(int32_t /*name*/, int control, int value) override {
    return Note({Changed, control, value});
  }
  int ControlTouched(int32_t /*name*/, int control) override { return Note({Touched, control}); }
  int ControlReleased(int32_t /*name*/, int control) override { return Note({Released, control}); }
  int DeliverRequests(int32_t /*name*/, int /*waitMilliseconds*/) override { return kRTASNoError; }
  int Idle() override { return kRTASNoError; }
  int RegisterDirectMIDIClient(int midiVersion, int32_t name, void* context,
                               DirectMIDIClient*& client) override;
  int UnRegisterDirectMIDIClient(DirectMIDIClient* client) override;

  CEffectGroup* group = nullptr;
  const RTASRoutines* routines = nullptr;

  uint16_t version = 0x0A12;
  int maximumQuantum = 1024;
  int32_t lastName = 0x4200;
  /// Each token as its bytes.
  std::vector<std::string> tokens;
  /// Newer ones are refused.
  int newestMidiVersion = 7;
  std::vector<int> midiVersionsAsked;
  int midiClientCount = 0;
  /// All processes share it.
  TestMidiClient midi;
  /// For a host that waits for something before it takes a report. [the reporting thread]
  std::function<void()> beforeTakingReport;

 private:
  int Note(const ControlReport& report);

  const RTASExports exports_;
  HostKeyMap keys_;
  std::mutex reportsLock_;
  std::vector<ControlReport> reports_;
};
