/*
 * Moves parameter values between the instance and a byte chunk, and compares the two. A state is a
 * plain run of doubles in parameter order, without count or names, so reader and writer must agree
 * on the parameter list. Positions are passed along from read to read, and a negative one means
 * failure. The chunk header is separate and has to be written before anything else, because
 * writing it clears the chunk.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/Diagnostics.h"
#include "framework/DrovaBase.h"

namespace {

constexpr int32_t kChunkMagic = 0x70666674;
constexpr int32_t kChunkVersion = 0x00010000;
constexpr float kMatchTolerance = 0.00001F;

}  // namespace

int DrovaBase::ReadStateChunk(const IStateChunk& chunk, int position) {
  return UnserializeParams(chunk, position);
}

bool DrovaBase::SerializeParams(IStateChunk& chunk) {
  const IMutexGuard guard(lock_);
  for (int i = 0; i < GetParameterCount(); ++i) {
    const IParameter& parameter = *ParameterAt(i);
    TraceCall("DrovaBase::SerializeParams", __LINE__, "%d %s %f", i, parameter.GetName(),
              parameter.GetValue());
    const int sizeBefore = chunk.GetSize();
    // An append that leaves the size unchanged has failed. The values appended before it stay in
    // the chunk.
    if (chunk.AppendDouble(parameter.GetValue()) == sizeBefore) return false;
  }
  return true;
}

int DrovaBase::UnserializeParams(const IStateChunk& chunk, int position) {
  const IMutexGuard guard(lock_);
  for (int i = 0; i < GetParameterCount() && position >= 0; ++i) {
    IParameter& parameter = *ParameterAt(i);
    TraceCall("DrovaBase::UnserializeParams", __LINE__, "%d %s %f", i, parameter.GetName(),
              parameter.GetValue());
    double value = 0;
    position = chunk.ReadDouble(value, position);
    parameter.SetValue(value);
  }
  // Runs after the loop, so that a handler which looks at several parameters sees the new values
  // together.
  NotifyAllParametersChanged();
  return position;
}

bool DrovaBase::StateMatchesChunk(std::span<const double> values, int startIndex) {
  if (startIndex < 0 || std::ssize(values) - startIndex < GetParameterCount()) return false;
  for (int i = 0; i < GetParameterCount(); ++i) {
    const float difference =
        static_cast<float>(ParameterAt(i)->GetValue()) - static_cast<float>(values[startIndex + i]);
    // Written as a negated "less than" so that NaN counts as a difference. The tolerance is
    // absolute: 0.5 matches 0.500005 but not 0.50002, and from 128 upwards neighbouring floats lie
    // further apart than it, so they must be equal.
    if (!(std::abs(difference) < kMatchTolerance)) return false;
  }
  return true;
}

bool DrovaBase::StateMatchesBytes(std::span<const uint8_t> state) {
  // Copying avoids reading doubles from bytes that may not be aligned for them. Too short a state
  // gives too few values, which StateMatchesChunk refuses.
  std::vector<double> values(std::min<size_t>(state.size() / sizeof(double), GetParameterCount()));
  std::copy_n(state.begin(), values.size() * sizeof(double),
              reinterpret_cast<uint8_t*>(values.data()));
  return StateMatchesChunk(values);
}

void DrovaBase::WriteChunkHeader(IStateChunk& chunk) {
  chunk.Clear();
  chunk.AppendInt32(kChunkMagic);
  chunk.AppendInt32(kChunkVersion);
}

int DrovaBase::ReadChunkHeader(const IStateChunk& chunk, int& position) {
  int32_t magic = 0;
  const int afterMagic = chunk.ReadInt32(magic, position);
  // Answers 0 for a foreign chunk and leaves the caller's position where it was.
  if (magic != kChunkMagic) return 0;

  int32_t version = 0;
  position = chunk.ReadInt32(version, afterMagic);
  return version;
}
