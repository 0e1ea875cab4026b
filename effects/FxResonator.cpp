/*
 * Turns a peak's frequency, bandwidth and gain into the coefficients of a two-pole filter, which
 * does the filtering.
 */
#include "effects/FxResonator.h"

#include <cmath>

#include "effects/FxMath.h"

FxResonator::FxResonator(double sampleRate) : sampleRate_(sampleRate), poles_(sampleRate) {
  SetResonance(1000.0, 100.0);
}

void FxResonator::SetResonance(double hertz, double bandwidth, double gain) {
  const double angle = FxRadiansPerSample(hertz, sampleRate_);
  const double radius = std::exp(-0.5 * FxRadiansPerSample(bandwidth, sampleRate_));
  // The gain at `hertz` is the input scale divided by the distances from that point on the unit
  // circle to the two poles. Multiplying by both distances therefore leaves `gain`.
  const double nearPoleDistance = 1.0 - radius;
  const double farPoleDistance =
      std::hypot(1.0 - radius * std::cos(2.0 * angle), radius * std::sin(2.0 * angle));
  poles_.SetCoefficients(gain * nearPoleDistance * farPoleDistance, -2.0 * radius * std::cos(angle),
                         radius * radius);
}

void FxResonator::Process(const double* in, double* out, int32_t count) {
  poles_.Process(in, out, count);
}
