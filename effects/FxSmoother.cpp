/*
 * Blends the held value with the target by two weights that add up to 1, so a steady target is
 * approached without an error of gain.
 */
#include "effects/FxSmoother.h"

#include <cmath>

FxSmoother::FxSmoother(double sampleRate, double value) : sampleRate_(sampleRate), value_(value) {
  SetTime(10.0);
}

void FxSmoother::SetTime(double milliseconds) {
  const double samples = FxMillisecondsToSamples(milliseconds, sampleRate_);
  // The test also keeps a time of 0 from dividing by zero.
  retained_ = samples > 0.0 ? std::exp(-1.0 / samples) : 0.0;
  admitted_ = 1.0 - retained_;
}

void FxSmoother::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    out[i] = Advance(in[i]);
    value_ = FxFlush(out[i]);
  }
}
