/*
 * Reads the delayed sample first, then writes the input with that sample fed back. The order
 * matters: the read position is measured from the write index, so reading after the write would
 * shorten the delay by one sample.
 */
#include "effects/FxCubicDelay.h"

double FxCubicDelay::Tick(double in, double delay) {
  SetLimitedDelay(delay);
  return FeedBack(in, GetBuffer().ReadCubic(GetReadPosition()));
}

double FxCubicDelay::TickWhole(double in, double delay) {
  SetLimitedDelay(delay);
  return FeedBack(in, GetBuffer().ReadWhole(GetReadPosition()));
}

double FxCubicDelay::TickLinear(double in) {
  return FeedBack(in, GetBuffer().ReadLinear(GetReadPosition()));
}

double FxCubicDelay::FeedBack(double in, double out) {
  Write(in + GetFeedback() * out);
  return out;
}

FxSmoothedCubicDelay::FxSmoothedCubicDelay(double sampleRate, double longestDelay,
                                           double samplesPerUnit)
    : FxDelayLine(longestDelay, samplesPerUnit), feedbackSmoother_(sampleRate) {}

double FxSmoothedCubicDelay::Tick(double in, double delay) {
  SetLimitedDelay(delay);
  const double out = GetBuffer().ReadCubic(GetReadPosition());
  // Advances the smoother once per sample, so the glide keeps its speed only if Tick runs for
  // every sample.
  Write(in + out * feedbackSmoother_.Next(GetFeedback()));
  return out;
}
