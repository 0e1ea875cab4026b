#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#pragma pack(push, 2)
struct DirectMIDIPacket {
  /// In the current block.
  int32_t sampleOffset = 0;
  uint32_t length = 0;
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  uint8_t unused[3] = {};
};
#pragma pack(pop)
static_assert(sizeof(DirectMIDIPacket) == 14 && offsetof(DirectMIDIPacket, status) == 8);

struct DirectMIDIPacketList {
  uint32_t count = 0;
  const DirectMIDIPacket* packets = nullptr;

  std::span<const DirectMIDIPacket> GetPackets() const { return {packets, count}; }
};
static_assert(offsetof(DirectMIDIPacketList, packets) == sizeof(void*));

/// The head of the table of a block's packet lists. `count` pointers to the lists follow it.
struct alignas(void*) DirectMIDIListTable {
  uint32_t count = 0;

  std::span<const DirectMIDIPacketList* const> GetLists() const {
    return {reinterpret_cast<const DirectMIDIPacketList* const*>(this + 1), count};
  }
};
static_assert(sizeof(DirectMIDIListTable) == sizeof(void*));

/// The host's object through which a process gets MIDI and musical time. [any thread]
class DirectMIDIClient {
 public:
  static constexpr int kTicksPerQuarterNote = 960000;

  virtual int CreateInput(int inputIndex, const char* name, int listCount, int flags) = 0;
  /// In beats per minute.
  virtual void GetTempo(double& tempo) = 0;
  virtual void GetMeter(int& numerator, int& denominator) = 0;
  virtual void IsTransportRunning(bool& running) = 0;
  virtual void GetCurrentSampleLocation(int64_t& location) = 0;
  virtual void GetStoppedSampleLocation(int64_t& location) = 0;
  virtual void ConvertSamplesToTicks(int64_t location, int64_t& ticks) = 0;

  /// The packets of the block that is being rendered; may be null. [audio thread]
  const DirectMIDIListTable* packetLists = nullptr;

 protected:
  ~DirectMIDIClient() = default;
};
static_assert(sizeof(DirectMIDIClient) == 2 * sizeof(void*), "packetLists is the second field");
