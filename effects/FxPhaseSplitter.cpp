#include "effects/FxPhaseSplitter.h"

#include <algorithm>
#include <cmath>

#include "effects/FxMath.h"

namespace {

constexpr double kLowestHertz = 20.0;
constexpr double kHighestHertz = 20000.0;
constexpr double kHighestShareOfSampleRate = 0.45;

// Corner `index` of `count`, in rising order, for a phase error that ripples evenly from `low` to
// `high`. The corners lie at equal steps of the elliptic function sc, mirrored about the band's
// geometric centre. For a band this wide, sc is sinh up to that centre.
double EquirippleCorner(size_t index, size_t count, double low, double high) {
  const double step = std::log(4.0 * high / low) / static_cast<double>(count);
  const auto spread = [step](size_t fromEdge) {
    return std::sinh((static_cast<double>(fromEdge) + 0.5) * step);
  };
  return index < count / 2 ? low * spread(index) : high / spread(count - 1 - index);
}

}  // namespace

FxPhaseSplitter::FxPhaseSplitter(double sampleRate) {
  const double low = FxPrewarp(kLowestHertz, sampleRate);
  const double high =
      FxPrewarp(std::min(kHighestHertz, kHighestShareOfSampleRate * sampleRate), sampleRate);
  // The chains take the corners in turn. The one that starts lower is the one that lags.
  for (size_t i = 0; i < 2 * kChainLength; ++i) {
    Chain& chain = i % 2 == 0 ? chainB_ : chainA_;
    chain[i / 2].coefficient =
        FxCornerCoefficient(EquirippleCorner(i, 2 * kChainLength, low, high));
  }
}

void FxPhaseSplitter::ProcessSample(double in, double& outA, double& outB) {
  outA = TickChain(chainA_, in);
  outB = TickChain(chainB_, in);
}

void FxPhaseSplitter::Process(const double* in, double* outA, double* outB, int32_t count) {
  for (int32_t i = 0; i < count; ++i) ProcessSample(in[i], outA[i], outB[i]);
}

double FxPhaseSplitter::TickChain(Chain& chain, double in) {
  double sample = in;
  for (Section& section : chain) {
    section.y1 = (sample - section.y1) * section.coefficient + section.x1;
    section.x1 = sample;
    sample = section.y1;
  }
  return sample;
}
