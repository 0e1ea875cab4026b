/*
 * Reads a wave table with a 64-bit integer phase and linear interpolation. `SetFreq` turns the
 * frequency into a phase step, which `ReadWave` adds after each sample. The top bits of the phase
 * select the table entry and the rest give the position between two entries.
 */
#include "dsp/WTOscBase.h"

#include <bit>

namespace tkDSP {
namespace {

constexpr int kPhaseBits = 64;
constexpr int kSignAndExponentBits = 12;

uint64_t ToPhase(double cycles) {
  const double fraction = WrapCycle(cycles);
  // A negative frequency becomes a step of almost a whole cycle, which wraps to a step back. A
  // fraction of 1 would not fit into 64 bits.
  return fraction < 1.0 ? static_cast<uint64_t>(fraction * 0x1p64) : 0;
}

// SSE2 cannot convert 64-bit integers, but it can make them the mantissa of a number in 1..2.
double ToFraction(uint64_t phase) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(1.0) | phase >> kSignAndExponentBits) - 1.0;
}

}  // namespace

WTOscBase::WTOscBase(const double* table, int size) { WTOscBase::SetTable(table, size); }

void WTOscBase::SetFreq(double hertz) {
  frequency_ = hertz;
  increment_ = ToPhase(hertz * reciprocalSampleRate_);
}

void WTOscBase::SetTable(const double* table, int size) {
  table_ = table;
  indexBits_ = std::countr_zero(static_cast<unsigned>(size));
}

void WTOscBase::SetSampleRate(double sampleRate) {
  if (sampleRate == sampleRate_) return;
  sampleRate_ = sampleRate;
  reciprocalSampleRate_ = 1.0 / sampleRate;
  SetFreq(frequency_);
}

void WTOscBase::ReadWave(Output out) {
  const double* __restrict table = table_;
  double* __restrict samples = out.data();
  for (size_t i = 0; i < out.size(); ++i) {
    // With 4 entries, a phase of 0.3125 cycles gives entry 1 and fraction 0.25.
    const double* entry = table + (phase_ >> (kPhaseBits - indexBits_));
    samples[i] = entry[0] + (entry[1] - entry[0]) * ToFraction(phase_ << indexBits_);
    phase_ += increment_;
  }
}

}  // namespace tkDSP
