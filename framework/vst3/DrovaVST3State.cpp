#include <algorithm>
#include <cstring>

#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/GuardedCall.h"

// The host's stream is read and written without the plug-in lock: a host may move the bytes only
// between two blocks, and a block waits for the lock.

vst3::Result DrovaVST3::getState(vst3::IBStream* stream) {
  return vst3::GuardedCall([&] {
    if (!stream) return vst3::kInvalidArgument;
    IStateChunk state;
    {
      const IMutexGuard guard(GetLock());
      if (!WriteStateChunk(state)) return vst3::kResultFalse;
      const int sizeWithoutBypass = state.GetSize();
      if (state.AppendInt32(IsBypassed() ? 1 : 0) == sizeWithoutBypass) return vst3::kOutOfMemory;
    }
    return vst3::ToResult(vst3::WriteFully(*stream, state.GetBytes()));
  });
}

vst3::Result DrovaVST3::setState(vst3::IBStream* stream) {
  return vst3::GuardedCall([&] {
    if (!stream) return vst3::kInvalidArgument;
    const Result result = RestoreState(*stream);
    ReportValueChanges();
    return result;
  });
}

vst3::Result DrovaVST3::RestoreState(vst3::IBStream& stream) {
  // The current state tells how long a state is, and supplies the values that a cut one lacks.
  IStateChunk state;
  if (!WriteStateChunk(state) || state.GetSize() == 0) return vst3::kResultFalse;
  const size_t stateSize = state.GetSize();

  int32_t bypassed = 0;
  std::vector<uint8_t> stored(stateSize + sizeof bypassed);
  const size_t count = vst3::ReadFully(stream, stored);
  const size_t wholeValues = count >= stateSize ? stateSize : count - count % sizeof(double);

  const IMutexGuard guard(GetLock());
  if (wholeValues < stateSize) {
    // Those of now: the values may have changed while the stream was read.
    state.Clear();
    if (!WriteStateChunk(state) || static_cast<size_t>(state.GetSize()) != stateSize) {
      return vst3::kResultFalse;
    }
  }
  std::copy_n(stored.begin(), wholeValues, state.GetBytes().begin());
  ReadStateChunk(state, 0);
  RefreshParameterControls();
  if (count < stored.size()) return vst3::kResultFalse;

  std::memcpy(&bypassed, &stored[stateSize], sizeof bypassed);
  SetBypassed(bypassed != 0);
  return vst3::kResultOk;
}
