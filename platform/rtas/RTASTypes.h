#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The result codes and plain records that pass between an RTAS host and a module.

constexpr int kRTASNoError = 0;
constexpr int kRTASFailed = -7000;
constexpr int kRTASBadArgument = -7001;
constexpr int kRTASOutOfMemory = -7002;
constexpr int kRTASBadChunk = -7157;

/// The host's window, as the host knows it. NativeWindowOfPort gives the system's handle.
struct HostWindowPort;

struct HostPoint {
  int16_t y = 0;
  int16_t x = 0;
};

struct HostRect {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;

  bool operator==(const HostRect&) const = default;
};
static_assert(sizeof(HostRect) == 8 && offsetof(HostRect, bottom) == 4);

/// The header of a record of saved state. The state follows it.
struct HostChunk {
  /// Of the whole record, with this header.
  int32_t size = 0;
  std::array<uint8_t, 16> hostFields = {};
  int32_t id = 0;
  std::array<uint8_t, 32> moreHostFields = {};

  uint8_t* GetData() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* GetData() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};
static_assert(sizeof(HostChunk) == 56 && offsetof(HostChunk, id) == 20);

/// A request to the host, sent with FicSDSDispatchToken.
struct HostToken {
  int32_t senderName = 0;
  /// Four-character codes that say what is asked for.
  std::array<int32_t, 4> codes = {};
  int32_t subjectName = 0;
  std::array<int32_t, 2> arguments = {};
  int32_t hostField = 0;
  int16_t kind = 0;
  int16_t padding = 0;
};
static_assert(sizeof(HostToken) == 40 && offsetof(HostToken, subjectName) == 20 &&
              offsetof(HostToken, arguments) == 24 && offsetof(HostToken, kind) == 36);

/// The keys that are held, one bit for each.
struct HostKeyMap {
  static constexpr int kBitsPerWord = 32;

  std::array<uint32_t, 4> words = {};

  bool IsDown(int key) const { return (words[key / kBitsPerWord] >> key % kBitsPerWord & 1) != 0; }
};
static_assert(sizeof(HostKeyMap) == 16);

enum class EProcessMode : int32_t { RealTime, Offline };

/// What the host says when it instantiates an effect type.
struct HostProcessSetup {
  int32_t typeID = 0;
  /// In hertz.
  int32_t sampleRate = 0;
  EProcessMode mode = EProcessMode::RealTime;
};

/// One block of audio. The counts are those of the connected channels.
struct HostBlock {
  float* const* inputs = nullptr;
  int32_t inputCount = 0;
  /// Null while the side chain is not connected.
  float* sideChain = nullptr;
  float* const* outputs = nullptr;
  int32_t outputCount = 0;
  int32_t frames = 0;
};
