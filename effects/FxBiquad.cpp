/*
 * Evaluates the difference equation sample by sample from the last two inputs and outputs.
 */
#include "effects/FxBiquad.h"

#include "effects/FxMath.h"

double FxBiquad::Tick(double in) {
  const auto& [b0, b1, b2, a1, a2] = coeffs_;
  const double out = b0 * in + b1 * x1_ + b2 * x2_ - a1 * y1_ - a2 * y2_;
  x2_ = x1_;
  x1_ = FxFlush(in);
  y2_ = y1_;
  // Flushes just the history; the caller gets the result as computed.
  y1_ = FxFlush(out);
  return out;
}

void FxBiquad::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Tick(in[i]);
}
