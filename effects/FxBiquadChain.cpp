/*
 * Passes a block through the sections one after another, each working in place on the output
 * buffer.
 */
#include "effects/FxBiquadChain.h"

#include <algorithm>

void FxBiquadChain::SetCoefficients(uint16_t index, const FxBiquadCoeffs& coeffs) {
  if (index < sections_.size()) sections_[index].SetCoefficients(coeffs);
}

void FxBiquadChain::Process(const double* in, double* out, int32_t count) {
  // An input that is already the output needs no copy.
  if (in != out) std::copy_n(in, count, out);
  for (FxBiquad& section : sections_) section.Process(out, out, count);
}
