#pragma once

#include <cstdint>

#include "effects/FxStereoBuffers.h"

/// A linear fade between silence and full level, applied in place. A fade starts from the present
/// gain, which is 1 at first; its time is that for the whole way.
class FxFadeRamp {
 public:
  explicit FxFadeRamp(double sampleRate) : sampleRate_(sampleRate) {}

  void SetGain(double gain) { gain_ = gain; }
  /// Each of these takes over from any fade under way.
  void FadeIn(double milliseconds);
  void FadeOut(double milliseconds);
  /// Fades out, then back in as soon as it reaches silence.
  void Dip(double outMilliseconds, double inMilliseconds);

  void ApplyMono(double* buffer, int32_t count);
  void ApplyStereo(FxStereoOutput buffers, int32_t count);
  /// As ApplyStereo, but a dip stays silent to the end of the block in which it turns, so that the
  /// caller can make its change between two blocks.
  void ApplyStereoOnce(FxStereoOutput buffers, int32_t count);

 private:
  double StepFor(double milliseconds) const;
  double NextGain();

  double sampleRate_;
  double gain_ = 1.0;
  double restartStep_ = 0.0;
  double step_ = 0.0;
};
