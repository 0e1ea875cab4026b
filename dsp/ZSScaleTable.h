#pragma once

#include <array>
#include <cstdint>

inline constexpr int kNotesPerOctave = 12;

enum class EScale : int32_t {
  Chromatic,
  Ionian,
  Dorian,
  Phrygian,
  Lydian,
  Mixolydian,
  Aeolian,
  Locrian,
  Wholetone,
  M7,
  Dim7,
  Octatonic21,
  Octatonic12,
  MajorPentatonic,
  MinorPentatonic,
  Octaves,
};

/// A set of pitch classes, counted in semitones above the first degree.
struct ZSScale {
  const char* name = "";
  std::array<bool, kNotesPerOctave> contains{};
};

/// The scales that stepped pitches can keep to. Each contains its first degree.
class ZSScaleTable {
 public:
  static constexpr int kCount = static_cast<int>(EScale::Octaves) + 1;

  static const ZSScale& At(EScale scale);
};
