/*
 * Glides linearly to each new target over a fixed time and then holds it.
 */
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
  // 20 ms at 48000 make 960 steps. A length of 0 or 1 becomes 0, and the value jumps.
  length_ = length > 1 ? length : 0;
  reciprocalLength_ = length > 1 ? 1.0 / length : 0.0;
}

void ZSRamp::JumpTo(double value) {
  current_ = target_ = value;
  remaining_ = 0;
}

// Summed step by step, not multiplied out: the glided Centre is truncated to notes.
void ZSRamp::Process(double target, tkDSP::Output out) {
  if (target != target_) Start(target);
  const size_t stepCount = std::min<size_t>(remaining_, out.size());
  const double increment = increment_;
  double value = current_;
  for (double& sample : out.first(stepCount)) sample = value += increment;
  // Past the last step the exact target is written, which removes the rounding of the sum. The
  // output must not be empty, as its last value is kept.
  std::fill(out.begin() + static_cast<int>(stepCount), out.end(), target);
  remaining_ -= static_cast<int32_t>(stepCount);
  current_ = out.back();
}

void ZSRamp::Start(double target) {
  target_ = target;
  remaining_ = length_;
  // Starts from the present value, so a new target in mid-glide causes no jump but takes the full
  // time again.
  increment_ = (target - current_) * reciprocalLength_;
}
