#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/IMidiEvent.h"

/// One second of a factory preset from the directly linked plug-in, for the modules to match.
/// The preset's pitch noise is off, so that the sound does not depend on rand().
struct ReferenceRender {
  static constexpr double kSampleRate = 48000;
  static constexpr int kFrames = 48000;
  static constexpr int kBlockSize = 500;

  explicit ReferenceRender(int preset);

  /// The notes of the block that begins at frame `start`.
  static std::vector<IMidiEvent> NotesOfBlock(int start);

  /// The 280 bytes that a new instance restores before it is prepared.
  std::vector<uint8_t> state;
  std::array<std::vector<double>, 2> input;
  std::array<std::vector<double>, 2> output;
};
