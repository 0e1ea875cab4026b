#pragma once

#include "effects/FxCubicDelay.h"
#include "effects/FxRing.h"

/// Transposes one channel. Two read heads slide along a delay half a cycle apart, and a window
/// silences each one as it jumps back.
class FxPitchShiftVoice {
 public:
  static constexpr double kShortestDepth = 1.0;
  static constexpr double kLongestDepth = 200.0;

  explicit FxPitchShiftVoice(double sampleRate);

  /// Up or down. It takes effect at once, and without a click: only the heads' speed changes.
  void SetTransposition(double semitones);
  /// The length of the slide: a short one is rough, a long one echoes. Each head takes it up at its
  /// next jump.
  void SetDepth(double milliseconds);

  double ProcessSample(double in);

 private:
  struct Head {
    FxCubicDelay tap;
    double latchedDepth;
    double previousPhase;
  };

  double TickHead(Head& head, double in, double position);
  void Retune();

  FxRing window_;
  // The position and its increment count entries of the window.
  double position_ = 0.0;
  double increment_ = 0.0;
  double incrementPerHertz_;
  double semitones_ = 0.0;
  double depth_ = 50.0;
  Head headA_;
  Head headB_;
};
