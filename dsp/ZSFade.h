#pragma once

#include <algorithm>

/// Hides a mode change: the output fades to silence, the change is made, the output fades back.
class ZSFade {
 public:
  /// Safe at any point of a running fade.
  void StartFadeOut() { step_ = -kStepSize; }
  bool IsSilent() const { return gain_ < kSilence; }

  /// The gain for one sample.
  double Process() {
    if (gain_ > 1.0) {
      gain_ = 1.0;
      // A fade-out that began just as the fade-in ended must go on, or its change is never made.
      step_ = std::min(step_, 0.0);
    } else if (IsSilent()) {
      gain_ = 0.0;
      step_ = kStepSize;
    }
    const double gain = gain_;
    gain_ += step_;
    return gain;
  }

 private:
  // 20 ms at 44.1 kHz. Not re-timed with the sample rate: saved sessions were mixed to it.
  static constexpr int kLengthInSamples = 882;
  static constexpr double kStepSize = 1.0 / kLengthInSamples;
  static constexpr double kSilence = 0.00001;

  double gain_ = 1.0;
  double step_ = 0.0;
};
