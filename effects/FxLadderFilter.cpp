#include "effects/FxLadderFilter.h"

#include <algorithm>
#include <cmath>

#include "effects/FxMath.h"

namespace {

constexpr double kInputGain = 0.25;
constexpr double kClipLevel = 0.95;

// The difference of magnitudes rounds a dying signal to zero long before it is subnormal, so the
// stages need no flush. It can also overshoot by a last bit, which the clamp takes off.
double Clip(double value) {
  const double clipped = 0.5 * (std::abs(value + kClipLevel) - std::abs(value - kClipLevel));
  return std::clamp(clipped, -kClipLevel, kClipLevel);
}

}  // namespace

FxLadderFilter::FxLadderFilter(double sampleRate) : sampleRate_(sampleRate) { SetCutoff(1000.0); }

void FxLadderFilter::SetCutoff(double hertz) {
  coefficient_ = FxCornerCoefficient(FxPrewarp(hertz, sampleRate_));
}

void FxLadderFilter::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double lowPass = TickStages((in[i] - feedback_) * kInputGain);
    switch (mode_) {
      case EFxLadderMode::LowPass:
        out[i] = lowPass;
        break;
      case EFxLadderMode::HighPass:
        out[i] = in[i] - lowPass;
        break;
      case EFxLadderMode::BandPass:
        out[i] = 3.0 * states_[2] - lowPass;
        break;
    }
    feedback_ = resonance_ * lowPass;
  }
}

double FxLadderFilter::TickStages(double in) {
  double sample = in;
  for (double& state : states_) {
    const double next = Clip(sample + coefficient_ * (sample - state));
    sample = Clip(state + next);
    state = next;
  }
  return sample;
}
