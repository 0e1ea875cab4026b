/*
 * Fills a table with one sine cycle and reads it at a phase that is wrapped at each step, so it
 * stays small and keeps its precision however long the oscillator runs.
 */
#include "effects/FxWavetableOsc.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "effects/FxMath.h"

namespace {

// Keeps the error of linear interpolation below -110 dB.
constexpr uint32_t kTableSize = 2048;

double Sine(double cycles) { return std::sin(2.0 * std::numbers::pi * cycles); }

}  // namespace

FxWavetableOsc::FxWavetableOsc(double sampleRate)
    : sampleRate_(sampleRate),
      table_(FxRing::Tabulate(kTableSize, Sine)),
      increment_(1.0 / sampleRate) {}

void FxWavetableOsc::SetPhase(double cycles) { phase_ = FxWrap(cycles, 1.0); }

double FxWavetableOsc::Read(double offset) const {
  // A phase of 0.75 and an offset of 0.5 wrap to 0.25, which is position 512 of 2048, the sine's
  // peak.
  return table_.ReadLinear(FxWrap(phase_ + offset, 1.0) * table_.GetLength());
}
