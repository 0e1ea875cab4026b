#include <algorithm>
#include <span>

#include "framework/aax/DrovaAAX.h"

namespace {

std::span<const uint8_t> StateOf(const HostChunk& chunk) {
  return {chunk.GetData(), static_cast<size_t>(chunk.size)};
}

}  // namespace

AAXResult DrovaAAX::ChunkIdAt(int32_t index, uint32_t& id) {
  id = index == 0 ? GetChunkID() : 0;
  return index == 0 ? kAAXSuccess : kAAXBadChunkIndex;
}

AAXResult DrovaAAX::ChunkByteSize(uint32_t id, int32_t& size) {
  size = 0;
  IStateChunk state;
  if (id != GetChunkID() || !WriteStateChunk(state)) return kAAXBadChunk;
  size = state.GetSize();
  return kAAXSuccess;
}

AAXResult DrovaAAX::FillChunk(uint32_t id, HostChunk& chunk) {
  IStateChunk state;
  if (id != GetChunkID() || !WriteStateChunk(state)) return kAAXBadChunk;
  chunk.size = state.GetSize();
  std::ranges::copy(state.GetBytes(), chunk.GetData());
  return kAAXSuccess;
}

AAXResult DrovaAAX::ApplyChunk(uint32_t id, const HostChunk& chunk) {
  if (id != GetChunkID() || chunk.size < 0) return kAAXBadChunk;
  const IStateChunk state(StateOf(chunk));
  // Short of memory, the copy is empty, and would read as a state that ends early.
  if (state.GetSize() != chunk.size) return kAAXBadChunk;

  ReadStateChunk(state, 0);
  // Without the lock, so that a slow host does not hold up the audio.
  for (int i = 0; i < GetParameterCount(); ++i) {
    SendParameterValueToHost(i, ParameterAt(i)->CurrentNormalized());
  }
  RefreshParameterControls();
  CountChange();
  return kAAXSuccess;
}

AAXResult DrovaAAX::ChunkMatchesState(const HostChunk& chunk, bool& matches) {
  // Another's chunk says nothing about this state, so it must not light the host's compare lamp.
  matches = chunk.id != GetChunkID();
  if (matches) return kAAXSuccess;
  if (chunk.size < 0) return kAAXBadChunk;
  matches = StateMatchesBytes(StateOf(chunk));
  return kAAXSuccess;
}
