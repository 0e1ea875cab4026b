#pragma once

#include <cstdint>

#include "effects/FxCubicDelay.h"
#include "effects/FxDryWet.h"
#include "effects/FxOnePole.h"
#include "effects/FxRamp.h"
#include "effects/FxSmoother.h"
#include "effects/FxStereoBuffers.h"
#include "effects/FxStereoLfo.h"

/// A stereo delay whose time an LFO sweeps: a flanger when short, a chorus (as it starts) when
/// long.
class FxModDelay {
 public:
  static constexpr double kLongestMilliseconds = 100.0;

  explicit FxModDelay(double sampleRate);

  void SetLevels(double dry, double wet) { mix_.SetLevels({dry, wet}); }
  /// A further gain on the wet signal, not smoothed. -1 swaps the comb's peaks and notches.
  void SetWetScale(double scale) { wetScale_ = scale; }
  void SetDelayTime(double milliseconds);
  /// Taken as it is, and smoothed. Keep it inside -1 to 1: at a magnitude of 1 or more the echoes
  /// no longer die away.
  void SetFeedback(double feedback);
  /// The corner of the wet signal's high-pass.
  void SetHighPass(double hertz) { highPassHertz_ = hertz; }
  /// Delays the dry signal by the unswept time, so that the sweep passes through it.
  void SetPlainTaps(bool enabled) { plainTaps_ = enabled; }
  /// Its depth, 0 to 1, is a share of the delay time.
  FxStereoLfo& GetLfo() { return lfo_; }

  void Process(FxStereoInput in, FxStereoOutput out, int32_t count);

 private:
  struct Channel {
    explicit Channel(double sampleRate);

    FxSmoothedCubicDelay modulatedTap;
    FxCubicDelay plainTap;
    FxOnePole highPass;
  };

  static constexpr double kInitialHighPassHertz = 20.0;

  void FollowHighPass();
  double Tick(Channel& channel, double in, double delay, double sweep, FxDryWet::Gains gains) const;

  double sampleRate_;
  FxDryWet mix_;
  FxSmoother highPassSmoother_;
  double delaySamples_;
  FxRamp delayRamp_;
  Channel left_;
  Channel right_;
  FxStereoLfo lfo_;
  double wetScale_ = 1.0;
  bool plainTaps_ = false;
  double highPassHertz_ = kInitialHighPassHertz;
  double appliedHighPassHertz_ = kInitialHighPassHertz;
};
