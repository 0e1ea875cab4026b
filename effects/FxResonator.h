#pragma once

#include <cstdint>

#include "effects/FxTwoPoleFilter.h"

/// An all-pole second-order section, tuned by the place and the width of its peak.
class FxResonator {
 public:
  explicit FxResonator(double sampleRate);

  /// `bandwidth` is in hertz, between the half-power points; `gain` is the gain at `hertz`.
  void SetResonance(double hertz, double bandwidth, double gain = 1.0);

  double Tick(double in) { return poles_.Tick(in); }
  void Process(const double* in, double* out, int32_t count);

 private:
  double sampleRate_;
  FxTwoPoleFilter poles_;
};
