#pragma once

#include <cstddef>
#include <cstdint>

// The records whose layout the host fixes.

#pragma pack(push, 2)
struct AAXMidiPacket {
  int32_t sampleOffset = 0;
  uint8_t unusedHead[4] = {};
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  uint8_t unusedTail[3] = {};
};
#pragma pack(pop)
static_assert(sizeof(AAXMidiPacket) == 14 && offsetof(AAXMidiPacket, status) == 8);

/// One block's packets, in order.
struct AAXMidiBuffer {
  uint32_t count = 0;
  const AAXMidiPacket* packets = nullptr;
};
static_assert(offsetof(AAXMidiBuffer, packets) == sizeof(void*));

/// The head of a saved state. The data follows it directly, in memory that the host provides.
struct HostChunk {
  /// Of the data alone.
  int32_t size = 0;
  uint8_t unusedHead[16] = {};
  uint32_t id = 0;
  uint8_t unusedTail[32] = {};

  uint8_t* GetData() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* GetData() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};
static_assert(sizeof(HostChunk) == 56 && offsetof(HostChunk, id) == 20);

/// In pixels.
struct AAXPoint {
  float vertical = 0;
  float horizontal = 0;
};
static_assert(sizeof(AAXPoint) == 8 && offsetof(AAXPoint, horizontal) == 4);

/// A stem format is a layout number in the high 16 bits and the channel count in the low 16.
constexpr uint32_t AAXStemFormat(uint32_t layout, int channels) {
  return layout << 16 | static_cast<uint32_t>(channels);
}
constexpr int AAXChannelsOfStem(uint32_t stemFormat) {
  return static_cast<int>(stemFormat & 0xFFFF);
}
constexpr uint32_t kAAXMonoStem = AAXStemFormat(0, 1);
constexpr uint32_t kAAXNoStem = 0xFF9C0000;
