#include "dsp/SoftClip.h"

namespace tkDSP {
namespace {

constexpr double kSaturation = 16.0;  // Beyond it, tanh is 1 to thirteen places.

// A Padé approximant at an eighth of the argument, where it is close, then three times
// tanh 2y = 2 tanh y / (1 + tanh² y). Kept as a fraction, all this takes one division.
double Tanh(double x) {
  const double belowTop = x < kSaturation ? x : kSaturation;
  const double y = (belowTop > -kSaturation ? belowTop : -kSaturation) / 8.0;
  const double square = y * y;
  double numerator = y * ((square + 105.0) * square + 945.0);
  double denominator = (15.0 * square + 420.0) * square + 945.0;
  for (int doubling = 0; doubling < 3; ++doubling) {
    const double product = numerator * denominator;
    denominator = denominator * denominator + numerator * numerator;
    numerator = product + product;
  }
  return numerator / denominator;
}

}  // namespace

void SoftClip(Output samples) {
  for (double& sample : samples) sample = Tanh(sample);
}

}  // namespace tkDSP
