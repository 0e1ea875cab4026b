/*
 * Reads past inputs and past outputs at one shared position, combines them with the new input,
 * then stores the new pair.
 */
#include "effects/FxAllpassDelay.h"

#include <cstdint>

#include "effects/FxMath.h"

// Sized from the finished base, so that one index fits both rings.
FxAllpassLine::FxAllpassLine(double longestDelay, double samplesPerUnit)
    : FxDelayLine(longestDelay, samplesPerUnit), outputs_(static_cast<uint32_t>(GetLength())) {
  SetFeedback(0.6);
}

void FxAllpassLine::Clear() {
  FxDelayLine::Clear();
  outputs_.Clear();
}

double FxAllpassLine::Advance(double in, double delayedIn, double delayedOut) {
  const double out = delayedIn - GetFeedback() * in + GetFeedback() * delayedOut;
  // Must come before Write, which moves the write index on; the output would otherwise land one
  // entry behind its input.
  outputs_[GetWriteIndex()] = FxFlush(out);
  Write(in);
  return out;
}

double FxAllpassDelay::Tick(double in, double delay) {
  SetDelay(delay);
  const double position = GetReadPosition();
  return Advance(in, GetBuffer().ReadLinear(position), GetOutputs().ReadLinear(position));
}

double FxAllpassDiffuser::Tick(double in) {
  const double position = GetReadPosition();
  return Advance(in, GetBuffer().ReadWhole(position), GetOutputs().ReadWhole(position));
}
