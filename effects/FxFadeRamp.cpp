/*
 * Scales audio in place by a gain that moves once per sample. The fade calls choose the present
 * step and the step to take after silence, and leave the gain alone. NextGain hands out the gain,
 * moves it and stops it at 0 and 1.
 */
#include "effects/FxFadeRamp.h"

#include <algorithm>

#include "effects/FxMath.h"

void FxFadeRamp::FadeIn(double milliseconds) {
  step_ = StepFor(milliseconds);
  // A finished fade-out can leave the gain just below 0, where NextGain swaps step_ for this
  // value; a 0 here would stall the rise.
  restartStep_ = step_;
}

void FxFadeRamp::FadeOut(double milliseconds) {
  step_ = -StepFor(milliseconds);
  restartStep_ = 0.0;
}

void FxFadeRamp::Dip(double outMilliseconds, double inMilliseconds) {
  step_ = -StepFor(outMilliseconds);
  restartStep_ = StepFor(inMilliseconds);
}

void FxFadeRamp::ApplyMono(double* buffer, int32_t count) {
  for (int32_t i = 0; i < count; ++i) buffer[i] *= NextGain();
}

void FxFadeRamp::ApplyStereo(FxStereoOutput buffers, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double gain = NextGain();
    buffers.left[i] *= gain;
    buffers.right[i] *= gain;
  }
}

void FxFadeRamp::ApplyStereoOnce(FxStereoOutput buffers, int32_t count) {
  bool turned = false;
  for (int32_t i = 0; i < count; ++i) {
    // A gain below 0 means that NextGain turns the dip now. Pinning the gain at 0 from here on
    // leaves the rise to the next block.
    turned = turned || gain_ < 0.0;
    const double gain = NextGain();
    if (turned) gain_ = 0.0;
    buffers.left[i] *= gain;
    buffers.right[i] *= gain;
  }
}

double FxFadeRamp::StepFor(double milliseconds) const {
  // At least one sample, so 0 ms gives a step of 1 rather than a division by 0.
  return 1.0 / std::max(FxMillisecondsToSamples(milliseconds, sampleRate_), 1.0);
}

double FxFadeRamp::NextGain() {
  if (gain_ > 1.0) {
    gain_ = 1.0;
    // Only a rise ends here: a fade-out may have been asked for just as a fade-in passed 1.
    step_ = std::min(step_, 0.0);
  } else if (gain_ < 0.0) {
    gain_ = 0.0;
    step_ = restartStep_;
  }
  const double gain = gain_;
  gain_ += step_;
  return gain;
}
