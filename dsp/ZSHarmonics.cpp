/*
 * Shapes sines with a polynomial whose coefficients change from frame to frame; within a run
 * Advance must precede Prepare, and Prepare must precede Apply.
 */
#include "dsp/ZSHarmonics.h"

void ZSHarmonics::Advance(size_t frameCount) {
  for (int i = 0; i < kCount; ++i) curves_[i] = smoothers_[i].Process(levels_[i], frameCount);
}

// T2 = 2x² − 1          T3 = 4x³ − 3x
// T4 = 8x⁴ − 8x² + 1    T5 = 16x⁵ − 20x³ + 5x    T6 = 32x⁶ − 48x⁴ + 18x² − 1
void ZSHarmonics::Prepare(size_t frameCount) {
  const auto [t2, t3, t4, t5, t6] = curves_;
  for (size_t i = 0; i < frameCount; ++i) {
    // Each row gathers one power of x. With t2 = 0.5 alone, x = 1 gives -0.5 + 1 + 1 = 1.5.
    coefficients_[0][i] = t4[i] - t2[i] - t6[i];
    coefficients_[1][i] = 1.0 - 3.0 * t3[i] + 5.0 * t5[i];
    coefficients_[2][i] = 2.0 * t2[i] - 8.0 * t4[i] + 18.0 * t6[i];
    coefficients_[3][i] = 4.0 * t3[i] - 20.0 * t5[i];
    coefficients_[4][i] = 8.0 * t4[i] - 48.0 * t6[i];
    coefficients_[5][i] = 16.0 * t5[i];
    coefficients_[6][i] = 32.0 * t6[i];
  }
}

void ZSHarmonics::Apply(tkDSP::Output sine) const {
  for (size_t i = 0; i < sine.size(); ++i) {
    // Horner's scheme, from the highest power down.
    double sum = coefficients_[kDegree][i];
    for (int power = kDegree - 1; power >= 0; --power)
      sum = sum * sine[i] + coefficients_[power][i];
    sine[i] = sum;
  }
}
