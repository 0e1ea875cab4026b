#pragma once

#include <cstdint>

#include "effects/FxBiquad.h"

/// Two biquads side by side on one input, tuned as a crossover.
class FxBandSplitter {
 public:
  explicit FxBandSplitter(double sampleRate);

  /// Output A takes the low band and output B the high one, each 6 dB down at `hertz`. They are in
  /// phase at every frequency, so their sum is flat.
  void SetCrossover(double hertz);
  void SetCoefficients(const FxBiquadCoeffs& a, const FxBiquadCoeffs& b);

  void Process(const double* in, double* outA, double* outB, int32_t count);

 private:
  double sampleRate_;
  FxBiquad sectionA_;
  FxBiquad sectionB_;
};
