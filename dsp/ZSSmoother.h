#pragma once

#include "dsp/DspMath.h"

/// The one-pole smoother behind every gain and level. Its time constant is about 100 samples at
/// any sample rate.
class ZSSmoother {
 public:
  double Process(double target) {
    state_ = tkDSP::FlushDenormal(kPole * state_ + (1.0 - kPole) * target);
    return state_;
  }

 private:
  static constexpr double kPole = 0.99;

  double state_ = 0.0;
};
