/*
 * Looks a note up in a table of the lowest octave, doubles it once per octave and bends it by the
 * fraction of a semitone.
 */
#include "effects/FxPitch.h"

#include <array>
#include <cmath>

#include "effects/FxMath.h"

namespace {

constexpr int kNotesPerOctave = 12;
constexpr double kHighestNote = 127.0;
constexpr std::array<double, kNotesPerOctave> kLowestOctave = {
    8.175798916, 8.661957218, 9.177023997, 9.722718241, 10.30086115, 10.91338223,
    11.56232571, 12.24985737, 12.9782718,  13.75,       14.56761755, 15.43385316};

// Approximates 2^(fraction / 12) from 0 to 1.
double SemitoneRatio(double fraction) {
  // The bracket is 1 at a fraction of 1, so the curve ends on a full semitone, 1.059463, and meets
  // the next note.
  return 1.0 + fraction * 0.059463 * (0.9711245 + 0.0288755 * fraction);
}

}  // namespace

double NoteToFrequency(double note) {
  const double limited = FxLimit(note, 0.0, kHighestNote);
  // FxLimit turns an infinite note into NaN, and converting NaN to int is undefined.
  if (!std::isfinite(limited)) return limited;
  const int whole = static_cast<int>(limited);
  // Note 69 is entry 9, 13.75 Hz, raised by 5 octaves: 13.75 * 32 = 440.
  return std::ldexp(kLowestOctave[whole % kNotesPerOctave], whole / kNotesPerOctave) *
         SemitoneRatio(limited - whole);
}
