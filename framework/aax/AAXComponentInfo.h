#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/Text.h"
#include "platform/aax/AAXRecords.h"
#include "platform/aax/AAX_ICollection.h"

/// The settings of one algorithm component.
struct AAXComponentInfo {
  static constexpr int32_t kNoCode = FourCharCode("none");
  static constexpr uint32_t kAllMidiChannels = 0xFFFF;
  static constexpr int kMaxAuxiliaryOutputs = 16;

  struct Node {
    bool on = false;
    std::string name;
    uint32_t channelMask = kAllMidiChannels;
  };
  struct AuxiliaryOutput {
    const char* name = nullptr;
    uint32_t stemFormat = kAAXMonoStem;
  };

  Node globalNode = {.name = "GlobalMIDI"};
  Node inputNode = {.name = "InputMIDI"};
  bool transportNodeOn = false;
  int32_t meterCount = 0;
  const uint32_t* meterIDs = nullptr;
  int32_t auxiliaryOutputCount = 0;
  std::array<AuxiliaryOutput, kMaxAuxiliaryOutputs> auxiliaryOutputs;
  uint32_t inputStemFormat = kAAXMonoStem;
  uint32_t outputStemFormat = kAAXMonoStem;
  bool property151 = false;
  bool property60 = true;
  int32_t makerCode = kNoCode;
  int32_t productCode = kNoCode;
  int32_t nativeCode = kNoCode;
  int32_t audioSuiteCode = kNoCode;
  int32_t property56 = 0;
};

/// Adds one component to the effect. Goes on after a failure, and answers all results, OR-ed.
AAXResult DescribeAlgorithm(AAX_IEffectDescriptor& effect, const AAXComponentInfo& info);

/// kAAXNoStem for a count without a layout.
uint32_t AAXStemFormatForChannels(int channels);
