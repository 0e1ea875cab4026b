#pragma once

#include <cstdint>

#include "effects/FxDcBlocker.h"

/// A full-scale square wave that follows the input's zero crossings at a fraction of their rate.
/// It starts one octave down.
class FxSubOctave {
 public:
  explicit FxSubOctave(double sampleRate) : dcBlocker_(sampleRate) {}

  /// Each count is at least 1. The square stays low for `low` - 1/2 cycles of the input and high
  /// for `high` - 1/2, so it divides the frequency by `low` + `high` - 1.
  void SetCounts(int32_t low, int32_t high);

  void Process(const double* in, double* out, int32_t count);

 private:
  double NextSquare(double in);

  int32_t lowCount_ = 1;
  int32_t highCount_ = 2;
  bool high_ = false;
  bool wasPositive_ = false;
  // Rising crossings while high, falling ones while low. Entering a state counts as the first.
  int32_t crossings_ = 0;
  FxDcBlocker dcBlocker_;
};
