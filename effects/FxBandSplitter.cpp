/*
 * Feeds each sample to two independent biquads, which a crossover setting tunes as a matched
 * low-pass and high-pass.
 */
#include "effects/FxBandSplitter.h"

#include "effects/FxBiquadDesign.h"

FxBandSplitter::FxBandSplitter(double sampleRate) : sampleRate_(sampleRate) {
  SetCrossover(1000.0);
}

void FxBandSplitter::SetCrossover(double hertz) {
  // The cookbook low-pass and high-pass have a gain of Q at their corner, so 0.5 makes each band
  // half there, and the two in phase add up to 1.
  constexpr double kQ = 0.5;
  const FxBiquadCoeffs low = FxDesignCookbook(EFxFilterKind::LowPass, sampleRate_, hertz, kQ);
  const FxBiquadCoeffs high = FxDesignCookbook(EFxFilterKind::HighPass, sampleRate_, hertz, kQ);
  // As designed, the two are half a cycle apart and would cancel at the crossover.
  SetCoefficients(low, {-high.b0, -high.b1, -high.b2, high.a1, high.a2});
}

void FxBandSplitter::SetCoefficients(const FxBiquadCoeffs& a, const FxBiquadCoeffs& b) {
  sectionA_.SetCoefficients(a);
  sectionB_.SetCoefficients(b);
}

void FxBandSplitter::Process(const double* in, double* outA, double* outB, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // Copied before either output is written, so that one of them may share the input's buffer.
    const double sample = in[i];
    outA[i] = sectionA_.Tick(sample);
    outB[i] = sectionB_.Tick(sample);
  }
}
