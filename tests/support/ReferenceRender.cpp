/*
 * Renders a factory preset into a repeatable reference. One instance recalls the preset and gives
 * up its state with the noise depth at zero; a second restores that state, is prepared and
 * processes two channels of sine tones. Each block gets its notes first, then its buffers, then
 * the process call.
 */
#include "tests/support/ReferenceRender.h"

#include <cmath>

#include "framework/DrovaBase.h"
#include "framework/Product.h"
#include "plugin/ParameterId.h"

namespace {

IStateChunk StateWithoutNoise(int preset) {
  const std::unique_ptr<DrovaBase> plug = CreatePlugInstance();
  plug->RecallPreset(preset);
  plug->ParameterAt(kNoiseModDepth)->SetValue(0);
  IStateChunk chunk;
  plug->WriteStateChunk(chunk);
  return chunk;
}

}  // namespace

ReferenceRender::ReferenceRender(int preset) {
  const IStateChunk chunk = StateWithoutNoise(preset);
  state.assign(chunk.GetBytes().begin(), chunk.GetBytes().end());
  for (int t = 0; t < kFrames; ++t) {
    input[0].push_back(0.25 * std::sin(0.05 * t) + 0.25 * std::sin(0.31 * t));
    input[1].push_back(0.5 * std::sin(0.11 * t));
  }

  const std::unique_ptr<DrovaBase> plug = CreatePlugInstance();
  plug->ReadStateChunk(chunk, 0);
  plug->ApplySampleRate(kSampleRate);
  plug->ApplyBlockSize(kBlockSize);
  plug->PrepareProcessing();

  // Processing works in place, so the output starts as a copy and `input` keeps the dry signal.
  output = input;
  for (int start = 0; start < kFrames; start += kBlockSize) {
    for (const IMidiEvent& note : NotesOfBlock(start)) plug->ReceiveMidiEvent(note);
    double* const channels[] = {&output[0][start], &output[1][start]};
    plug->BindInputBuffers(0, 2, channels);
    plug->BindOutputBuffers(0, 2, channels);
    plug->ProcessAttachedBlock(kBlockSize);
  }
}

std::vector<IMidiEvent> ReferenceRender::NotesOfBlock(int start) {
  static constexpr IMidiEvent kNotes[] = {
      {8100, 0x90, 62, 100}, {16100, 0x80, 62, 0}, {24100, 0x90, 60, 64}, {32100, 0x80, 60, 0}};
  std::vector<IMidiEvent> notes;
  for (IMidiEvent note : kNotes) {
    // Makes the frame relative to the block: with start 8000 the note at 8100 gets offset 100,
    // while the blocks at 7500 and 8500 see 600 and -400 and leave it out.
    note.offset -= start;
    if (note.offset >= 0 && note.offset < kBlockSize) notes.push_back(note);
  }
  return notes;
}
