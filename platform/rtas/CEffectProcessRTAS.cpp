/*
 * Checks each block from the host, copies its channel pointers into fixed arrays on the stack and
 * passes them to RenderBlock. Nothing is allocated on the way, and the samples themselves are not
 * copied.
 */
#include "platform/rtas/CEffectProcessRTAS.h"

#include <algorithm>
#include <array>

#include "platform/rtas/RTASHost.h"
#include "platform/rtas/RTASModule.h"

namespace {

constexpr int kMaxChannels = 8;
constexpr int kDefaultQuantum = 32;

// Null buffers are accepted only with a count of 0; a negative count is refused.
bool AreValidChannels(float* const* buffers, int count) {
  return count == 0 || (buffers && count > 0 && count <= kMaxChannels);
}

}  // namespace

int CEffectProcessRTAS::Render(const HostBlock& block) {
  if (block.frames < 0 || !AreValidChannels(block.inputs, block.inputCount) ||
      !AreValidChannels(block.outputs, block.outputCount)) {
    return kRTASBadArgument;
  }

  // The side chain always has an entry, since it can be connected while a block is under way.
  std::array<float*, kMaxChannels + 1> inputs = {};
  std::array<float*, kMaxChannels> outputs = {};
  std::copy_n(block.inputs, block.inputCount, inputs.begin());
  std::copy_n(block.outputs, block.outputCount, outputs.begin());
  // Directly after the main inputs: with two inputs the side chain is entry 2. Unconnected, the
  // entry stays null.
  if (IsSideChainConnected()) inputs[block.inputCount] = block.sideChain;

  // Before rendering, so that RenderBlock reads this block's counts.
  SetConnectedCounts(block.inputCount, block.outputCount);
  RenderBlock(inputs.data(), outputs.data(), block.frames);
  return kRTASNoError;
}

int CEffectProcessRTAS::GetMaximumQuantum() {
  const int quantum = GetRTASHost().GetMaximumQuantum();
  return quantum >= 1 ? quantum : kDefaultQuantum;
}
