/*
 * Adds up the rate as a fraction of a sample, and holds one rounded input until the sum reaches 1.
 */
#include "effects/FxBitCrusher.h"

#include <algorithm>
#include <cmath>

void FxBitCrusher::SetBits(double bits) { levels_ = std::exp2(bits - 1.0); }

void FxBitCrusher::SetRate(double hertz) { rate_ = std::clamp(hertz / sampleRate_, 0.0, 1.0); }

void FxBitCrusher::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    phase_ += rate_;
    if (phase_ >= 1.0) {
      // At 2 bits there are 2 levels per unit, so 0.7 becomes floor(1.4) / 2 = 0.5.
      held_ = std::floor(in[i] * levels_) / levels_;
      phase_ -= 1.0;
    }
    out[i] = held_;
  }
}
