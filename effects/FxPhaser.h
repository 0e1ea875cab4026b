#pragma once

#include <cstdint>
#include <vector>

#include "effects/FxOnePole.h"

/// A chain of first-order allpass stages with feedback around it. The output is the chain's alone:
/// the notches appear when the caller adds the input to it.
class FxPhaser {
 public:
  explicit FxPhaser(double sampleRate, uint16_t stageCount = 4);

  /// At most the number of stages it was made with, all of which start active.
  void SetActiveStages(uint16_t count);
  /// Between -1 and 1.
  void SetFeedback(double feedback) { feedback_ = feedback; }
  /// Tunes every stage, active or not. A stage lags by 90 degrees near 2/pi of `hertz`.
  void SetFrequency(double hertz);

  void Process(const double* in, double* out, int32_t count);
  /// Takes the frequency from `hertz` at every sample.
  void ProcessModulated(const double* in, const double* hertz, double* out, int32_t count);

 private:
  double Tick(double in);

  double feedback_ = 0.0;
  double lastOutput_ = 0.0;
  double sampleRate_;
  uint16_t activeStages_;
  std::vector<FxOnePole> stages_;
};
