#pragma once

#include "effects/FxDelayLine.h"
#include "effects/FxRing.h"

/// What the two allpass delays share: a ring of past outputs beside that of past inputs.
/// The gain starts at 0.6.
class FxAllpassLine : public FxDelayLine {
 public:
  explicit FxAllpassLine(double longestDelay, double samplesPerUnit = 1.0);

  void Clear() override;

 protected:
  const FxRing& GetOutputs() const { return outputs_; }
  /// Answers the next output, and stores it with `in`.
  double Advance(double in, double delayedIn, double delayedOut);

 private:
  FxRing outputs_;
};

/// An allpass delay read between samples, so that its time can move.
class FxAllpassDelay : public FxAllpassLine {
 public:
  using FxAllpassLine::FxAllpassLine;

  /// `delay` is not limited: outside the range from one sample to the length it wraps round.
  double Tick(double in, double delay);
};

/// An allpass delay of a whole number of samples, which smears a click into a burst. Its delay
/// starts as the longest.
class FxAllpassDiffuser : public FxAllpassLine {
 public:
  using FxAllpassLine::FxAllpassLine;

  double Tick(double in);
};
