#include "effects/FxDelayLine.h"

#include <algorithm>
#include <cmath>

#include "effects/FxMath.h"

namespace {

// A cubic read looks two entries ahead, and must not reach the one about to be written.
constexpr double kShortestDelay = 2.5;
// Room for a cubic read's outer points at the longest delay.
constexpr uint32_t kSpareSamples = 3;

uint32_t RingSizeFor(double samples) {
  return static_cast<uint32_t>(std::ceil(std::max(samples, 0.0))) + kSpareSamples;
}

}  // namespace

FxDelayLine::FxDelayLine(double longestDelay, double samplesPerUnit)
    : buffer_(RingSizeFor(longestDelay * samplesPerUnit)),
      samplesPerUnit_(samplesPerUnit),
      delay_(longestDelay * samplesPerUnit) {}

void FxDelayLine::SetLimitedDelay(double delay) {
  SetDelay(delay);
  delay_ = FxLimit(delay_, kShortestDelay, GetLength());
}

double FxDelayLine::GetReadPosition() const { return FxWrap(writeIndex_ - delay_, GetLength()); }

void FxDelayLine::Write(double sample) {
  buffer_[writeIndex_] = FxFlush(sample);
  writeIndex_ = buffer_.Mask(writeIndex_ + 1);
}
