/*
 * Sets the pole from a frequency and runs the header's per-sample filters over blocks, in which
 * `in` and `out` may be the same buffer.
 */
#include "effects/FxOnePole.h"

#include <cmath>

FxOnePole::FxOnePole(double sampleRate, double hertz) : sampleRate_(sampleRate) {
  // Named in full because a constructor does not reach a derived class's override.
  FxOnePole::SetFrequency(hertz);
}

void FxOnePole::SetFrequency(double hertz) {
  // 1000 Hz at 48 kHz gives about 0.877; 0 Hz gives 1, at which the low-pass holds its state.
  coefficient_ = std::exp(-FxRadiansPerSample(hertz, sampleRate_));
}

void FxOnePole::ProcessLowPass(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = TickLowPass(in[i]);
}

void FxOnePole::ProcessHighPass(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = TickHighPass(in[i]);
}

void FxOnePole::ProcessAllPass(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = TickAllPass(in[i]);
}
