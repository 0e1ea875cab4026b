/*
 * Moves a held value towards each input sample by a fraction of the gap, with one divisor for
 * rising and one for falling, and carries it on from block to block.
 */
#include "effects/FxSlewLimiter.h"

#include "effects/FxMath.h"

FxSlewLimiter::FxSlewLimiter(double sampleRate) : sampleRate_(sampleRate) { SetTimes(5.0, 50.0); }

void FxSlewLimiter::SetTimes(double attackMilliseconds, double releaseMilliseconds) {
  attackDivisor_ = FxMillisecondsToSamples(attackMilliseconds, sampleRate_);
  releaseDivisor_ = FxMillisecondsToSamples(releaseMilliseconds, sampleRate_);
}

void FxSlewLimiter::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // An input that is neither above nor below, not even a NaN, leaves the value alone.
    if (in[i] > value_) {
      value_ = Approach(in[i], attackDivisor_);
    } else if (in[i] < value_) {
      value_ = Approach(in[i], releaseDivisor_);
    }
    value_ = FxFlush(value_);
    out[i] = value_;
  }
}

double FxSlewLimiter::Approach(double target, double divisor) const {
  // A divisor of 4 covers a quarter of the gap: from 0 towards 1 it gives 0.25, then 0.4375. Below
  // 1 the step would overshoot.
  return divisor > 1.0 ? value_ + (target - value_) / divisor : target;
}
