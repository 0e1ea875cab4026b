/*
 * Turns delays given as time, frequency or distance into samples, and decay times into feedback.
 * The delay setters end in `SetDelay`, which limits the result to the line. Conversions use the
 * values present at the call, so a later change of delay does not update a feedback derived from a
 * decay time.
 */
#include "dsp/DelaylineBase.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tkDSP {
namespace {

constexpr double kMinDelay = 2.5;
constexpr double kMaxFeedback = 0.999999999;
constexpr double kMetresPerMs = 0.34029;
constexpr int32_t kMinSize = 4;
constexpr int32_t kMaxSize = 1 << 26;

}  // namespace

DelaylineBase::DelaylineBase(int32_t size) { DelaylineBase::SetSize(size); }

void DelaylineBase::SetDelay(double samples) { delay_ = Clamp(samples, kMinDelay, GetSize()); }

void DelaylineBase::SetDelayMS(double milliseconds) { SetDelay(samplesPerMs_ * milliseconds); }

void DelaylineBase::SetDelayFreq(double hertz) { SetDelay(sampleRate_ / hertz); }

void DelaylineBase::SetDelayDistance(double metres) {
  SetDelay(metres / kMetresPerMs * samplesPerMs_);
}

void DelaylineBase::SetSampleRate(double sampleRate) {
  sampleRate_ = sampleRate;
  samplesPerMs_ = sampleRate / 1000.0;
}

void DelaylineBase::SetFeedback(double feedback) {
  const double amount = Clamp(feedback, 0.0, kMaxFeedback);
  feedback_ = negative_ ? -amount : amount;
}

void DelaylineBase::SetDecayTime(double milliseconds) {
  // A delay of 441 samples at 44100 Hz goes round 100 times in 1000 ms, so each trip loses 0.6 dB:
  // a feedback of about 0.933. A time of 0 gives 0.
  const double roundTrips = std::abs(milliseconds) * samplesPerMs_ / delay_;
  SetFeedback(std::pow(10.0, -60.0 / roundTrips / 20.0));
}

void DelaylineBase::SetPolarity(bool negative) {
  if (negative == negative_) return;
  Clear();
  negative_ = negative;
  // Needs the new `negative_`, from which `SetFeedback` takes the sign.
  SetFeedback(std::abs(feedback_));
}

void DelaylineBase::SetSize(int32_t samples) {
  const auto wanted = static_cast<uint32_t>(std::clamp(samples, kMinSize, kMaxSize));
  const auto size = static_cast<int32_t>(std::bit_ceil(wanted));
  if (size == GetSize()) return;
  buffer_.assign(size, 0.0);
  // A power of two less one has all its low bits set, so an AND wraps an index.
  mask_ = size - 1;
  writeIndex_ = 0;
  DelaylineBase::SetDelay(delay_);
}

void DelaylineBase::SetMaxDelayMS(double milliseconds) {
  // Limited while still a double, as a value beyond int32_t has no defined conversion.
  SetSize(static_cast<int32_t>(Clamp(std::ceil(samplesPerMs_ * milliseconds), 0.0, kMaxSize)));
}

void DelaylineBase::Clear() { std::fill(buffer_.begin(), buffer_.end(), 0.0); }

}  // namespace tkDSP
