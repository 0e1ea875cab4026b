#include <algorithm>
#include <span>

#include "framework/rtas/DrovaProcess.h"

namespace {

constexpr int kHeaderSize = sizeof(HostChunk);

std::span<const uint8_t> StateOf(const HostChunk& chunk) {
  return {chunk.GetData(), static_cast<size_t>(chunk.size - kHeaderSize)};
}

}  // namespace

int DrovaProcess::CountChunks(int& count) {
  count = 1;
  return kRTASNoError;
}

int DrovaProcess::ChunkIdAt(int index, int32_t& id) {
  if (index != 1) return kRTASBadChunk;
  id = id_;
  return kRTASNoError;
}

int DrovaProcess::ChunkByteSize(int32_t id, int& size) {
  IStateChunk state;
  if (!OwnsChunk(id) || !plug_->WriteStateChunk(state)) return kRTASBadChunk;
  size = kHeaderSize + state.GetSize();
  return kRTASNoError;
}

int DrovaProcess::FillChunk(int32_t id, HostChunk& chunk) {
  IStateChunk state;
  if (!OwnsChunk(id) || !plug_->WriteStateChunk(state)) return kRTASBadChunk;
  chunk.size = kHeaderSize + state.GetSize();
  std::ranges::copy(state.GetBytes(), chunk.GetData());
  return kRTASNoError;
}

int DrovaProcess::ApplyChunk(int32_t id, const HostChunk& chunk) {
  if (!OwnsChunk(id) || chunk.size < kHeaderSize) return kRTASBadChunk;
  const IStateChunk state(StateOf(chunk));
  // Short of memory, the copy is empty, and would read as a state that ends early.
  if (state.GetSize() != chunk.size - kHeaderSize) return kRTASOutOfMemory;

  plug_->ReadStateChunk(state, 0);
  plug_->SendAllParametersToHost();
  plug_->RefreshParameterControls();
  MarkStateChanged();
  return kRTASNoError;
}

int DrovaProcess::ChunkMatchesState(const HostChunk& chunk, bool& matches) {
  matches = false;
  if (!OwnsChunk(chunk.id) || chunk.size < kHeaderSize) return kRTASBadChunk;
  matches = plug_->StateMatchesBytes(StateOf(chunk));
  return kRTASNoError;
}
