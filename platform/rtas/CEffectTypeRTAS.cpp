/*
 * Describes one channel configuration and makes processes for it. The setters fill in the
 * description; Instantiate then calls the creator and starts the new process with the channel
 * counts of its stem formats.
 */
#include "platform/rtas/CEffectTypeRTAS.h"

#include <iterator>

namespace {

// The code is the index: 5 gives 5 channels and 12 gives 8. Gaps and codes outside the table give
// 0.
int ChannelsOfStemFormat(int32_t stemFormat) {
  // The gaps are arrangements that no binding here asks for.
  static constexpr int kChannels[] = {1, 2, 3, 4, 0, 5, 6, 0, 7, 0, 0, 0, 8};
  return stemFormat >= 0 && stemFormat < std::ssize(kChannels) ? kChannels[stemFormat] : 0;
}

}  // namespace

CEffectTypeRTAS::CEffectTypeRTAS(int32_t typeID, int32_t plugInID, int32_t category) {
  info_.typeID = typeID;
  info_.plugInID = plugInID;
  info_.category = category;
}

void CEffectTypeRTAS::SetStemFormats(int32_t input, int32_t output, int32_t sideChain) {
  info_.inputStem = input;
  info_.outputStem = output;
  info_.sideChainStem = sideChain;
}

RTASTypeInfo CEffectTypeRTAS::Describe() const {
  // The name pointer and the feature list are attached to the copy on each call, so they reflect
  // the latest setters.
  RTASTypeInfo info = info_;
  info.names = names_.c_str();
  info.features = features_;
  return info;
}

std::unique_ptr<CEffectProcess> CEffectTypeRTAS::Instantiate(const HostProcessSetup& setup) const {
  std::unique_ptr<CEffectProcess> process = creator_ ? creator_() : nullptr;
  if (process) {
    process->Start(setup, ChannelsOfStemFormat(info_.inputStem),
                   ChannelsOfStemFormat(info_.outputStem));
  }
  return process;
}
