/*
 * Turns calls on the module's routines into plain values for the tests. The constructor obtains a
 * process and the destructor gives it back; the methods in between pass that process to a routine
 * through Call. Most check the result code themselves, while Load and OpenEditor return it for the
 * test to judge. ChunkRecord builds the header and state that Load, Save and Matches exchange with
 * the module.
 */
#include "tests/framework/rtas/RTASInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The pointers are borrowed and hold only while the channels are neither resized nor destroyed.
std::vector<float*> PointersTo(RTASInstance::Channels& channels) {
  std::vector<float*> pointers;
  for (auto& channel : channels) pointers.push_back(channel.data());
  return pointers;
}

}  // namespace

// The size counts the header too: a state of 16 bytes gives sizeof(HostChunk) + 16. The vector
// starts zeroed, so header fields not set here are 0.
ChunkRecord::ChunkRecord(std::span<const uint8_t> state) : bytes(sizeof(HostChunk) + state.size()) {
  Get().size = static_cast<int32_t>(bytes.size());
  Get().id = kChunkID;
  std::ranges::copy(state, bytes.begin() + sizeof(HostChunk));
}

// Views the doubles as raw bytes, 8 for each value; the other constructor copies them before the
// list goes away.
ChunkRecord::ChunkRecord(std::initializer_list<double> values)
    : ChunkRecord(std::span(reinterpret_cast<const uint8_t*>(values.begin()),
                            values.size() * sizeof(double))) {}

RTASInstance::RTASInstance(RTASTestHost& host, const char (&type)[5], int sampleRate,
                           EProcessMode mode)
    : host_(host) {
  const HostProcessSetup setup = {FourCharCode(type), sampleRate, mode};
  if (host.routines->instantiateType(host.group, setup, process_) != kRTASNoError) {
    // The destructor does not run for an object whose constructor throws, so nothing is disposed
    // of after a refusal.
    throw std::runtime_error("the module made no process");
  }
}

RTASInstance::~RTASInstance() {
  EXPECT_EQ(host_.routines->disposeProcess(host_.group, process_), kRTASNoError);
}

// Needs at least one input channel, and the first one's length is taken for all of them. The
// inputs are a copy, so the caller's samples survive whatever the module does to its buffers.
RTASInstance::Channels RTASInstance::Render(Channels inputs, int outputCount,
                                            float* sideChain) const {
  const size_t frames = inputs.front().size();
  // Filled with NaN so that a sample the module fails to write shows up in comparisons.
  Channels outputs(outputCount, std::vector<float>(frames, NAN));
  const std::vector<float*> in = PointersTo(inputs);
  const std::vector<float*> out = PointersTo(outputs);
  const HostBlock block = {in.data(),   static_cast<int>(in.size()), sideChain, out.data(),
                           outputCount, static_cast<int>(frames)};
  EXPECT_EQ(Call(&RTASRoutines::render, block), kRTASNoError);
  // Otherwise the next block would receive the same events again.
  host_.midi.SetPackets({});
  return outputs;
}

void RTASInstance::SetControl(int control, int value) const {
  EXPECT_EQ(Call(&RTASRoutines::changeControlForHost, control, value), kRTASNoError);
}

int RTASInstance::ControlValue(int control) const {
  int value = 0;
  EXPECT_EQ(Call(&RTASRoutines::getControlValue, control, value), kRTASNoError);
  return value;
}

std::string RTASInstance::ControlName(int control, size_t maxLength) const {
  // One more than maxLength for the closing zero. The buffer starts zeroed, so it reads as an
  // empty string if nothing is written.
  std::vector<char> text(maxLength + 1);
  EXPECT_EQ(Call(&RTASRoutines::getControlName, control, text), kRTASNoError);
  return text.data();
}

std::string RTASInstance::ControlText(int control) const {
  char text[32] = "";
  EXPECT_EQ(
      Call(&RTASRoutines::getControlText, control, ControlValue(control), std::span<char>(text)),
      kRTASNoError);
  return text;
}

int RTASInstance::ControlUnderMouse() const {
  // Differs from 0, the answer for no control, so an unwritten result is noticed.
  int control = -1;
  EXPECT_EQ(Call(&RTASRoutines::controlUnderMouse, HostPoint{}, control), kRTASNoError);
  return control;
}

int RTASInstance::StateChangeCount() const {
  int count = -1;
  EXPECT_EQ(Call(&RTASRoutines::getStateChangeCount, count), kRTASNoError);
  return count;
}

ChunkRecord RTASInstance::Save() const {
  // Starting at the header's size keeps the subtraction below at 0 if the call writes nothing.
  // From 0 it would wrap round to a huge unsigned length.
  int size = sizeof(HostChunk);
  EXPECT_EQ(Call(&RTASRoutines::chunkByteSize, kChunkID, size), kRTASNoError);
  ChunkRecord record(std::vector<uint8_t>(size - sizeof(HostChunk)));
  EXPECT_EQ(Call(&RTASRoutines::fillChunk, kChunkID, record.Get()), kRTASNoError);
  return record;
}

// Takes a copy, because the routine is handed a record it could write to.
int RTASInstance::Load(ChunkRecord record) const {
  return Call(&RTASRoutines::applyChunk, kChunkID, record.Get());
}

bool RTASInstance::Matches(ChunkRecord record) const {
  bool matches = false;
  EXPECT_EQ(Call(&RTASRoutines::chunkMatchesState, record.Get(), matches), kRTASNoError);
  return matches;
}

int RTASInstance::OpenEditor(void* window) const {
  HostRect bounds;
  EXPECT_EQ(Call(&RTASRoutines::getEditorBounds, bounds), kRTASNoError);
  EXPECT_EQ(Call(&RTASRoutines::buildEditorView), kRTASNoError);
  // The view has to be built before a window is attached to it.
  return Call(&RTASRoutines::attachEditorWindow, static_cast<HostWindowPort*>(window));
}

void RTASInstance::CloseEditor() const {
  // Attaching no window is how the host closes the editor.
  EXPECT_EQ(Call(&RTASRoutines::attachEditorWindow, nullptr), kRTASNoError);
}
