#pragma once

#include <cstdint>
#include <random>

#include "effects/FxAllpassDelay.h"
#include "effects/FxCubicDelay.h"
#include "effects/FxOnePole.h"
#include "effects/FxResonator.h"

/// One channel's half of the reverb's loop: an allpass and a delay, the damping, then another
/// allpass and delay. The allpass times wander at random, which keeps the tail from ringing.
class FxReverbTank {
 public:
  /// Milliseconds at a size of 1.
  struct Times {
    double firstAllpass;
    double firstLine;
    double secondAllpass;
    double secondLine;

    /// How long the sound of a late tail takes to pass through.
    double Passage() const;
  };

  /// Tanks with different seeds wander differently.
  FxReverbTank(double sampleRate, const Times& times, uint32_t seed);

  void SetDamping(double hertz) { damping_.SetFrequency(hertz); }

  /// Answers the sum of `diffused` and the tank's five taps. `size` is at most 1, and `depth` is
  /// the usual reach of the wander in milliseconds.
  double Tick(double diffused, double crossFeed, double size, double depth);
  /// What came out of the far end at the last tick.
  double GetEnd() const { return end_; }

 private:
  struct Stage {
    Stage(double sampleRate, double allpassMilliseconds, double lineMilliseconds);

    double allpassTime;
    double lineTime;
    FxResonator wander;
    FxAllpassDelay allpass;
    FxCubicDelay line;
  };
  struct Taps {
    double allpass;
    double line;
  };

  Taps TickStage(Stage& stage, double in, double size, double depth);
  double NextNoise();

  Stage first_;
  FxOnePole damping_;
  Stage second_;
  std::minstd_rand random_;
  double end_ = 0.0;
};
