#include "effects/FxStereoLfo.h"

namespace {

// A ramp to a moving target acts as a low-pass, here near 80 Hz: well above any useful rate.
constexpr double kRampMilliseconds = 2.0;

}  // namespace

FxStereoLfo::FxStereoLfo(double sampleRate)
    : FxWavetableOsc(sampleRate),
      leftRamp_(FxRamp::Lasting(kRampMilliseconds, sampleRate)),
      rightRamp_(leftRamp_) {}

void FxStereoLfo::Next(double& left, double& right) {
  if (!enabled_) return;
  left = leftRamp_.Next(depth_ * Read());
  right = rightRamp_.Next(depth_ * Read(offset_));
  Advance();
}
