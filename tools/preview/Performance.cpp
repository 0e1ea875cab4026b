/*
 * Drives the plug-in in fixed blocks, each made by filling the input, queuing notes and then
 * processing. The position counts frames since the settling blocks and times both the looped input
 * and the melody. It advances only after processing, so both see the same block start.
 */
#include "tools/preview/Performance.h"

#include <utility>

namespace {

constexpr uint32_t kDefaultSampleRate = 44100;
constexpr float kNoiseLevel = 0.1f;
constexpr float kVelocity = 0.8f;
/// Long enough for the fade that follows a preset change, at any sample rate.
constexpr int kSettlingBlocks = 8;

/// No C among them: that note would send the partials back to their start.
constexpr std::array kMelody = {62, 64, 67, 69};
constexpr size_t kNotesPerSecond = 3;

}  // namespace

// The settling blocks get silent input, and their output is overwritten later. They leave the
// position at 0, so the input and melody start from their beginning.
Performance::Performance(HostedPlugin& plugin, int preset, std::optional<Recording> input)
    : plugin_(plugin),
      recording_(std::move(input)),
      sampleRate_(recording_ ? recording_->sampleRate : kDefaultSampleRate),
      effectMode_(plugin.FindParameter("Effect Mode")),
      controlMode_(plugin.FindParameter("Control Mode")) {
  plugin_.Start({.sampleRate = static_cast<double>(sampleRate_), .blockSize = kBlockSize});
  plugin_.SelectPreset(preset);
  for (int i = 0; i < kSettlingBlocks; ++i) Process();
}

const Performance::Block& Performance::NextBlock() {
  FillInput();
  PlayNotes();
  Process();
  position_ += kBlockSize;
  return output_;
}

void Performance::Process() {
  std::array inputs = {input_[0].data(), input_[1].data()};
  std::array outputs = {output_[0].data(), output_[1].data()};
  plugin_.Process<float>(inputs, outputs, kBlockSize);
}

void Performance::FillInput() {
  // The modes are read for every block, because the editor may have changed them.
  const std::string mode = plugin_.ValueText(effectMode_);
  // These two modes get silence in place of noise, but a recording is passed on in every mode.
  const float noiseLevel = mode == "tone" || mode == "am sine" ? 0 : kNoiseLevel;
  std::uniform_real_distribution<float> noise(-1, 1);
  for (size_t channel = 0; channel < input_.size(); ++channel) {
    for (size_t i = 0; i < kBlockSize; ++i) {
      input_[channel][i] =
          recording_ ? recording_->channels[channel][(position_ + i) % recording_->Frames()]
                     : noiseLevel * noise(random_);
    }
  }
}

void Performance::PlayNotes() {
  const bool playing = plugin_.ValueText(controlMode_) == "midi step";
  // At 44100 Hz a period is 14700 frames: notes start at 0, 14700, 29400 and so on, and each ends
  // 9800 frames after its start.
  const size_t period = sampleRate_ / kNotesPerSecond;
  for (int i = 0; i < kBlockSize; ++i) {
    const size_t time = position_ + i;
    if (playing && time % period == 0) {
      heldNote_ = kMelody[time / period % kMelody.size()];
      plugin_.NoteOn(*heldNote_, kVelocity, i);
    } else if (heldNote_ && time % period == period * 2 / 3) {
      // Does not depend on the mode, so a note still held when the user leaves "midi step" is
      // released on time.
      plugin_.NoteOff(*heldNote_, i);
      heldNote_.reset();
    }
  }
}
