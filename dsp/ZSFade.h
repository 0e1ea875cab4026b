#pragma once

#include "dsp/Run.h"

/// Hides a mode change: the output fades to silence, the change is made, the output fades back.
class ZSFade {
 public:
  /// Safe at any point of a running fade.
  void StartFadeOut() { step_ = -kStepSize; }
  bool IsSilent() const { return gain_ < kSilence; }

  /// Writes the gain of each frame and answers their number: it stops early on reaching silence,
  /// so that the change can be made there.
  size_t Process(tkDSP::Output gains);

 private:
  // 20 ms at 44.1 kHz. Not re-timed with the sample rate: saved sessions were mixed to it.
  static constexpr int kLengthInSamples = 882;
  static constexpr double kStepSize = 1.0 / kLengthInSamples;
  static constexpr double kSilence = 0.00001;

  double gain_ = 1.0;
  double step_ = 0.0;
};
