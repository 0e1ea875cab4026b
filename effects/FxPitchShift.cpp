/*
 * Runs one voice per channel and blends each with its own input, using gains that are stepped once
 * per sample for both.
 */
#include "effects/FxPitchShift.h"

FxPitchShift::FxPitchShift(double sampleRate)
    : mix_(sampleRate, {.dry = 0.0, .wet = 1.0}), left_(sampleRate), right_(sampleRate) {}

void FxPitchShift::SetTransposition(double leftSemitones, double rightSemitones) {
  left_.SetTransposition(leftSemitones);
  right_.SetTransposition(rightSemitones);
}

void FxPitchShift::SetDepth(double milliseconds) {
  left_.SetDepth(milliseconds);
  right_.SetDepth(milliseconds);
}

void FxPitchShift::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const FxDryWet::Gains gains = mix_.Next();
    // The voice runs even at a wet level of 0, so its delay line stays filled for when the level
    // rises.
    out.left[i] = gains.Mix(in.left[i], left_.ProcessSample(in.left[i]));
    out.right[i] = gains.Mix(in.right[i], right_.ProcessSample(in.right[i]));
  }
}
