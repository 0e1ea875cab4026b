#pragma once

#include <cstdint>
#include <vector>

#include "effects/FxBiquad.h"

/// Any number of biquads in series. With none it copies its input.
class FxBiquadChain {
 public:
  /// Each section passes everything until it is given coefficients.
  explicit FxBiquadChain(uint16_t sectionCount) : sections_(sectionCount) {}

  /// Does nothing for an index past the last section.
  void SetCoefficients(uint16_t index, const FxBiquadCoeffs& coeffs);
  void Process(const double* in, double* out, int32_t count);

 private:
  std::vector<FxBiquad> sections_;
};
