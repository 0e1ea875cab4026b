/*
 * Describes the audio side of a plug-in as its host drives it: bus layouts as speaker masks, the
 * setup for processing, and the calls that switch processing on and run each block. Arrangements
 * cross the boundary as plain 64-bit masks, so the channel count of a bus follows from its mask.
 */
#pragma once

#include <bit>
#include <cstddef>

#include "platform/vst3/IComponent.h"
#include "platform/vst3/ProcessData.h"

namespace vst3 {

/// One bit for each speaker of a bus.
using SpeakerArrangement = uint64_t;
inline constexpr SpeakerArrangement kEmptyArrangement = 0;
// A bit of its own, so mono is not a subset of kStereo.
inline constexpr SpeakerArrangement kMono = 0x80000;
inline constexpr SpeakerArrangement kStereo = 0x3;
inline constexpr SpeakerArrangement kStereoWithSurround = 0x103;
inline constexpr SpeakerArrangement kAmbisonic = 0xF00000;
inline constexpr SpeakerArrangement kSurround50 = 0x37;
inline constexpr SpeakerArrangement kSurround51 = 0x3F;

// For example, 0x37 is 110111 in binary, so kSurround50 has 5 speakers; kSurround51 adds the bit
// 0x8 and has 6.
constexpr int CountSpeakers(SpeakerArrangement arrangement) { return std::popcount(arrangement); }

struct ProcessSetup {
  EProcessMode processMode{};
  ESampleSize symbolicSampleSize{};
  int32_t maxSamplesPerBlock = 0;
  double sampleRate = 0;
};
// Both sides of the boundary must agree on this layout: the double starts at 16, and its 8 bytes
// end the struct at 24.
static_assert(sizeof(ProcessSetup) == 24 && offsetof(ProcessSetup, sampleRate) == 16);

/// The audio side of a plug-in.
struct IAudioProcessor : Extends<FUnknown> {
  static constexpr Id kId = ParseId("993F0442DAB73C45A569E79D9AAEC33D");

  virtual Result setBusArrangements(const SpeakerArrangement* inputs, int32_t numIns,
                                    const SpeakerArrangement* outputs, int32_t numOuts) = 0;
  virtual Result getBusArrangement(EBusDirection direction, int32_t index,
                                   SpeakerArrangement* arrangement) = 0;
  virtual Result canProcessSampleSize(ESampleSize size) = 0;
  virtual uint32_t getLatencySamples() = 0;
  virtual Result setupProcessing(const ProcessSetup* setup) = 0;
  virtual Result setProcessing(uint8_t state) = 0;
  /// [audio thread]
  virtual Result process(ProcessData* data) = 0;
  virtual uint32_t getTailSamples() = 0;
};

}  // namespace vst3
