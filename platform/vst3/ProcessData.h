#pragma once

#include <array>
#include <cstddef>

#include "platform/vst3/IEventList.h"
#include "platform/vst3/IParameterChanges.h"

namespace vst3 {

enum class EProcessMode : int32_t { RealTime = 0, Offline = 2 };
enum class ESampleSize : int32_t { Float32, Float64 };

/// The host's transport at the start of a block. Musical positions are in quarter notes.
struct ProcessContext {
  static constexpr uint32_t kPlaying = 2;
  static constexpr uint32_t kCycleActive = 4;

  uint32_t state = 0;
  double sampleRate = 0;
  int64_t projectTimeSamples = 0;
  int64_t systemTime = 0;
  int64_t continuousTimeSamples = 0;
  double projectTimeMusic = 0;
  double barPositionMusic = 0;
  double cycleStartMusic = 0;
  double cycleEndMusic = 0;
  double tempo = 0;
  int32_t timeSigNumerator = 0;
  int32_t timeSigDenominator = 0;
  uint32_t chord = 0;
  int32_t smpteOffsetSubframes = 0;
  std::array<uint32_t, 2> frameRate{};
  int32_t samplesToNextClock = 0;
};
static_assert(sizeof(ProcessContext) == 112 && offsetof(ProcessContext, projectTimeMusic) == 40 &&
              offsetof(ProcessContext, tempo) == 72 &&
              offsetof(ProcessContext, samplesToNextClock) == 104);

struct AudioBusBuffers {
  int32_t numChannels = 0;
  /// One bit for each channel that holds nothing but zeros.
  uint64_t silenceFlags = 0;
  union {
    float** channelBuffers32 = nullptr;
    double** channelBuffers64;
  };
};
static_assert(sizeof(AudioBusBuffers) == 24 && offsetof(AudioBusBuffers, channelBuffers64) == 16);

/// One block. Any pointer may be null: a call that only brings parameter changes has no buses.
struct ProcessData {
  EProcessMode processMode{};
  ESampleSize symbolicSampleSize{};
  int32_t numSamples = 0;
  int32_t numInputs = 0;
  int32_t numOutputs = 0;
  AudioBusBuffers* inputs = nullptr;
  AudioBusBuffers* outputs = nullptr;
  IParameterChanges* inputParameterChanges = nullptr;
  IParameterChanges* outputParameterChanges = nullptr;
  IEventList* inputEvents = nullptr;
  IEventList* outputEvents = nullptr;
  ProcessContext* processContext = nullptr;
};
static_assert(sizeof(ProcessData) == 80 && offsetof(ProcessData, inputs) == 24 &&
              offsetof(ProcessData, inputEvents) == 56 &&
              offsetof(ProcessData, processContext) == 72);

}  // namespace vst3
