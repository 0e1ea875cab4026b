#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// Stereo audio with full scale at 1.
struct Recording {
  uint32_t sampleRate = 0;
  std::array<std::vector<float>, 2> channels;

  size_t Frames() const { return channels[0].size(); }
};

/// Reads 8-, 16-, 24- and 32-bit integer and 32- and 64-bit floating-point WAV files. A mono file
/// fills both channels; channels beyond the second are dropped.
std::optional<Recording> DecodeWav(std::span<const uint8_t> file);

/// A 32-bit floating-point WAV file, which keeps samples beyond full scale.
std::vector<uint8_t> EncodeWav(const Recording& recording);
