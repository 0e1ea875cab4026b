/*
 * Builds the scale presets at compile time and hands them out by enumerator.
 */
#include "dsp/ZSScaleTable.h"

#include <initializer_list>

namespace {

// Pitch classes must lie in 0..11; in the constexpr table below, another value would not compile.
constexpr ZSScale MakeScale(const char* name, std::initializer_list<int> pitchClasses) {
  ZSScale scale{name};
  for (const int pitchClass : pitchClasses) scale.contains[pitchClass] = true;
  return scale;
}

// The order must match EScale, because At uses the enumerator's value as the index. A new scale
// needs an entry in both places: a missing one here leaves the last scale without notes, and the
// quantiser's search relies on finding one.
constexpr std::array<ZSScale, ZSScaleTable::kCount> kScales = {
    MakeScale("Chromatic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
    MakeScale("Ionian", {0, 2, 4, 5, 7, 9, 11}),
    MakeScale("Dorian", {0, 2, 3, 5, 7, 9, 10}),
    MakeScale("Phrygian", {0, 1, 3, 5, 7, 8, 10}),
    MakeScale("Lydian", {0, 2, 4, 6, 7, 9, 11}),
    MakeScale("Mixolydian", {0, 2, 4, 5, 7, 9, 10}),
    MakeScale("Aeolian", {0, 2, 3, 5, 7, 8, 10}),
    MakeScale("Locrian", {0, 1, 3, 5, 6, 8, 10}),
    MakeScale("Wholetone", {0, 2, 4, 6, 8, 10}),
    MakeScale("M7", {0, 3, 7, 10}),
    MakeScale("Dim7", {0, 3, 6, 9}),
    MakeScale("Octatonic 2-1", {0, 2, 3, 5, 6, 8, 9, 11}),
    MakeScale("Octatonic 1-2", {0, 1, 3, 4, 6, 7, 9, 10}),
    MakeScale("MajorPentatonic", {0, 2, 4, 7, 9}),
    MakeScale("MinorPentatonic", {0, 3, 5, 7, 10}),
    MakeScale("Octaves", {0}),
};

}  // namespace

const ZSScale& ZSScaleTable::At(EScale scale) { return kScales[static_cast<int>(scale)]; }
