#pragma once

#include "effects/FxRing.h"

/// A sine oscillator that reads a table. It starts at 1 Hz and phase 0; phases are in cycles.
class FxWavetableOsc {
 public:
  explicit FxWavetableOsc(double sampleRate);

  /// A negative frequency runs backwards.
  void SetFrequency(double hertz) { increment_ = hertz / sampleRate_; }
  void SetPhase(double cycles);

  /// The wave at `offset` cycles past the present phase.
  double Read(double offset = 0.0) const;
  void Advance() { SetPhase(phase_ + increment_); }

 private:
  double sampleRate_;
  FxRing table_;
  double phase_ = 0.0;
  double increment_;
};
