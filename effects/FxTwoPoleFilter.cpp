/*
 * Computes each output from the present input and the last two outputs. The low-pass takes only
 * the poles of the cookbook design and sets its own gain.
 */
#include "effects/FxTwoPoleFilter.h"

#include "effects/FxBiquadDesign.h"
#include "effects/FxMath.h"

FxTwoPoleFilter::FxTwoPoleFilter(double sampleRate) : sampleRate_(sampleRate) {
  SetLowPass(1000.0, kFxFlatQ);
}

void FxTwoPoleFilter::SetLowPass(double hertz, double q) {
  const FxBiquadCoeffs poles = FxDesignCookbook(EFxFilterKind::LowPass, sampleRate_, hertz, q);
  // At 0 Hz z is 1, so the response is gain / (1 + a1 + a2), and this sum makes it 1.
  SetCoefficients(1.0 + poles.a1 + poles.a2, poles.a1, poles.a2);
}

void FxTwoPoleFilter::SetCoefficients(double gain, double c1, double c2) {
  gain_ = gain;
  c1_ = c1;
  c2_ = c2;
}

double FxTwoPoleFilter::Tick(double in) {
  const double out = FxFlush(gain_ * in - c1_ * y1_ - c2_ * y2_);
  // The older output must be saved before `y1_` is overwritten.
  y2_ = y1_;
  y1_ = out;
  return out;
}

void FxTwoPoleFilter::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Tick(in[i]);
}
