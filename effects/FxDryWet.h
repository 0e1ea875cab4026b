#pragma once

#include "effects/FxSmoother.h"

/// The smoothed gains with which an effect mixes its input and its result.
class FxDryWet {
 public:
  struct Gains {
    double dry;
    double wet;

    double Mix(double drySample, double wetSample) const {
      return wetSample * wet + drySample * dry;
    }
  };

  FxDryWet(double sampleRate, Gains levels)
      : drySmoother_(sampleRate, levels.dry),
        wetSmoother_(sampleRate, levels.wet),
        levels_(levels) {}

  void SetLevels(Gains levels) { levels_ = levels; }
  Gains Next() { return {drySmoother_.Next(levels_.dry), wetSmoother_.Next(levels_.wet)}; }

 private:
  FxSmoother drySmoother_;
  FxSmoother wetSmoother_;
  Gains levels_;
};
