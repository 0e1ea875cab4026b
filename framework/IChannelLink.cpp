/*
 * Converts samples between the host's single precision and the framework's double precision.
 */
#include "framework/IChannelLink.h"

#include <algorithm>
#include <cmath>
#include <limits>

float ToHostFloat(double sample) {
  // The limit is about 1.18e-38, so 1e-40 becomes 0 and 1e-30 is kept.
  return std::abs(sample) < std::numeric_limits<float>::min() ? 0.0F : static_cast<float>(sample);
}

void CopyFloatsToDoubles(double* destination, const float* source, int count) {
  std::copy_n(source, count, destination);
}

void CopyDoublesToFloats(float* destination, const double* source, int count) {
  for (int i = 0; i < count; ++i) destination[i] = ToHostFloat(source[i]);
}
