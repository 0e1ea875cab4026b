#pragma once

#include <array>

#include "dsp/DspMath.h"
#include "dsp/Run.h"

/// The one-pole smoother behind every gain and level. Its time constant is about 100 samples at
/// any sample rate.
class ZSSmoother {
 public:
  /// The values over one run, in closed form, so that no frame waits for the one before.
  struct Curve {
    double target = 0.0;
    double distance = 0.0;

    double operator[](size_t frame) const { return target + distance * kDecay[frame]; }
  };

  Curve Process(double target, size_t frameCount) {
    const Curve curve{target, tkDSP::FlushDenormal(state_ - target)};
    state_ = curve[frameCount - 1];
    return curve;
  }

 private:
  static constexpr double kPole = 0.99;
  alignas(16) static constexpr auto kDecay = [] {
    std::array<double, tkDSP::kMaxRunLength> powers{};
    double power = 1.0;
    for (double& entry : powers) entry = power *= kPole;
    return powers;
  }();

  double state_ = 0.0;
};
