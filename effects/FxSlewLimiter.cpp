#include "effects/FxSlewLimiter.h"

#include "effects/FxMath.h"

FxSlewLimiter::FxSlewLimiter(double sampleRate) : sampleRate_(sampleRate) { SetTimes(5.0, 50.0); }

void FxSlewLimiter::SetTimes(double attackMilliseconds, double releaseMilliseconds) {
  attackDivisor_ = FxMillisecondsToSamples(attackMilliseconds, sampleRate_);
  releaseDivisor_ = FxMillisecondsToSamples(releaseMilliseconds, sampleRate_);
}

void FxSlewLimiter::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double divisor = in[i] > value_ ? attackDivisor_ : releaseDivisor_;
    value_ = FxFlush(divisor > 1.0 ? value_ + (in[i] - value_) / divisor : in[i]);
    out[i] = value_;
  }
}
