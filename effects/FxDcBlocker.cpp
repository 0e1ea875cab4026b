/*
 * Differentiates the input and leaks the running sum of the differences.
 */
#include "effects/FxDcBlocker.h"

#include <cmath>

#include "effects/FxMath.h"

FxDcBlocker::FxDcBlocker(double sampleRate, double cornerHertz)
    : coefficient_(std::exp(-FxRadiansPerSample(cornerHertz, sampleRate))) {}

double FxDcBlocker::Tick(double in) {
  // A constant input adds nothing after its first sample, so the output then decays by the
  // coefficient at every step.
  y1_ = FxFlush(coefficient_ * y1_ + (in - x1_));
  x1_ = in;
  return y1_;
}

void FxDcBlocker::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Tick(in[i]);
}
