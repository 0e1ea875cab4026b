#include "dsp/ZSRamp.h"

#include <algorithm>

#include "dsp/DspMath.h"

namespace {

constexpr double kMaxMilliseconds = 60000.0;

}  // namespace

ZSRamp::ZSRamp(double milliseconds)
    : milliseconds_(milliseconds > 0.0 ? std::min(milliseconds, kMaxMilliseconds) : 0.0) {
  SetSampleRate(tkDSP::kDefaultSampleRate);
}

void ZSRamp::SetSampleRate(double sampleRate) {
  const auto length = static_cast<int32_t>(sampleRate / 1000.0 * milliseconds_);
  length_ = length > 1 ? length : 0;
  reciprocalLength_ = length > 1 ? 1.0 / length : 0.0;
}

void ZSRamp::JumpTo(double value) {
  current_ = target_ = value;
  remaining_ = 0;
}

void ZSRamp::Start(double target) {
  if (length_ == 0) {
    JumpTo(target);
    return;
  }
  target_ = target;
  remaining_ = length_;
  increment_ = (target - current_) * reciprocalLength_;
  current_ += increment_;
}
