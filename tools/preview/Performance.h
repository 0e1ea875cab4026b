#pragma once

#include <array>
#include <optional>
#include <random>

#include "tools/host/HostedPlugin.h"
#include "tools/preview/WavFile.h"

/// Plays a preset block by block, giving it what it needs to be heard: notes for the MIDI presets,
/// and for the effect presets the input, looped, or soft noise when there is none.
class Performance {
 public:
  static constexpr int kBlockSize = 512;
  using Block = std::array<std::array<float, kBlockSize>, 2>;

  /// Starts the plug-in, at the input's sample rate, and recalls the preset.
  Performance(HostedPlugin& plugin, int preset, std::optional<Recording> input);

  uint32_t SampleRate() const { return sampleRate_; }
  /// Valid until the next call. [audio thread]
  const Block& NextBlock();

 private:
  void Process();
  void FillInput();
  void PlayNotes();

  HostedPlugin& plugin_;
  std::optional<Recording> recording_;
  uint32_t sampleRate_;
  vst3::ParamId effectMode_;
  vst3::ParamId controlMode_;
  std::minstd_rand random_;
  size_t position_ = 0;
  std::optional<int> heldNote_;
  Block input_{};
  Block output_{};
};
