/*
 * Splits each channel into two copies a quarter cycle apart, multiplies them by the channel's own
 * carrier pair and mixes the sum with the input.
 */
#include "effects/FxFreqShifter.h"

#include <array>

FxFreqShifter::FxFreqShifter(double sampleRate)
    : mix_(sampleRate, {.dry = 0.0, .wet = 1.0}), left_(sampleRate), right_(sampleRate) {
  SetShift(0.0, 0.0);
}

void FxFreqShifter::SetShift(double leftHertz, double rightHertz) {
  left_.carrier.SetFrequency(leftHertz);
  right_.carrier.SetFrequency(rightHertz);
}

void FxFreqShifter::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const FxDryWet::Gains gains = mix_.Next();
    out.left[i] = gains.Mix(in.left[i], left_.Tick(in.left[i]));
    out.right[i] = gains.Mix(in.right[i], right_.Tick(in.right[i]));
  }
}

double FxFreqShifter::Channel::Tick(double in) {
  std::array<double, 2> sineAndCosine{};
  carrier.Next(sineAndCosine);
  double leading = 0.0;
  double lagging = 0.0;
  splitter.ProcessSample(in, leading, lagging);
  // For an input cos(w) the lagging copy is sin(w), and sin(c)cos(w) + cos(c)sin(w) = sin(w + c).
  // The difference tone cancels: 440 Hz shifted by 5 gives 445, and by -5 gives 435.
  return sineAndCosine[0] * leading + sineAndCosine[1] * lagging;
}
