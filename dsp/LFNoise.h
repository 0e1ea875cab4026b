#pragma once

#include "dsp/DspMath.h"

namespace tkDSP {

/// A slow random source: it heads for a new random value in each of its cycles.
class LFNoise {
 public:
  LFNoise();

  /// Counts for the next SetFreq.
  virtual void SetSampleRate(double ticksPerSecond) { reciprocalRate_ = 1.0 / ticksPerSecond; }
  virtual void SetFreq(double hertz) { increment_ = reciprocalRate_ * hertz; }
  virtual void SetDepth(double depth) { depth_ = depth; }

 protected:
  ~LFNoise() = default;

  double increment_ = 3000.0 / kDefaultSampleRate;
  double phase_ = 0.0;
  double reciprocalRate_ = 1.0 / kDefaultSampleRate;
  double target_;
  double depth_ = 1.0;
};

/// Joins the random values with straight lines.
class LFNoiseL final : public LFNoise {
 public:
  /// One tick: -1..1, times the depth.
  double Process();

 private:
  double previousTarget_ = 0.0;
};

}  // namespace tkDSP
