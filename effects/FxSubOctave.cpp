/*
 * Turns the input's changes of sign into a square wave, which then passes through the DC blocker.
 */
#include "effects/FxSubOctave.h"

void FxSubOctave::SetCounts(int32_t low, int32_t high) {
  lowCount_ = low;
  highCount_ = high;
}

void FxSubOctave::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = dcBlocker_.Tick(NextSquare(in[i]));
}

double FxSubOctave::NextSquare(double in) {
  // A zero is no crossing: the sign before it stays for the next comparison.
  if (in == 0.0) return 0.0;
  const bool positive = in > 0.0;
  if (positive != wasPositive_ && positive == high_) {
    // With counts of 1 and 2 the square rises at a falling crossing, drops at the second rising
    // one after it, and rises again at the next falling one.
    if (crossings_ >= (high_ ? highCount_ : lowCount_)) {
      high_ = !high_;
      crossings_ = 0;
    }
    ++crossings_;
  }
  wasPositive_ = positive;
  return high_ ? 1.0 : -1.0;
}
