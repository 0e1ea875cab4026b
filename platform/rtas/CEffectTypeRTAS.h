#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtas/CEffectProcess.h"

/// An effect type as the host lists it. The texts and lists live as long as the group.
struct RTASTypeInfo {
  int32_t typeID = 0;
  int32_t plugInID = 0;
  int32_t category = 0;
  int32_t setting = 0;
  /// Stem formats: the host's codes for arrangements of channels.
  int32_t inputStem = 0;
  int32_t outputStem = 0;
  int32_t sideChainStem = 0;
  /// The forms of the name, longest first, one to a line.
  const char* names = "";
  std::span<const int32_t> features;
};

/// One channel configuration of a plug-in, which the host can instantiate.
class CEffectTypeRTAS {
 public:
  /// Answers null when memory cannot be had.
  using ProcessCreator = std::unique_ptr<CEffectProcess> (*)();

  CEffectTypeRTAS(int32_t typeID, int32_t plugInID, int32_t category);

  void SetNames(std::string_view names) { names_ = names; }
  void SetTypeSetting(int32_t setting) { info_.setting = setting; }
  void SetStemFormats(int32_t input, int32_t output, int32_t sideChain);
  void AddFeature(int32_t feature) { features_.push_back(feature); }
  void SetProcessCreator(ProcessCreator creator) { creator_ = creator; }

  RTASTypeInfo Describe() const;
  /// A process that is ready for audio, or null.
  std::unique_ptr<CEffectProcess> Instantiate(const HostProcessSetup& setup) const;

 private:
  RTASTypeInfo info_;
  std::string names_;
  std::vector<int32_t> features_;
  ProcessCreator creator_ = nullptr;
};
