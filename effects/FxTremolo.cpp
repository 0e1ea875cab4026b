/*
 * Scales each channel by a gain taken from its own sine. Both oscillators get the same rate and
 * advance once per sample, so they stay in step, and the stereo phase is only an offset in reading
 * the right one.
 */
#include "effects/FxTremolo.h"

#include <cmath>

#include "effects/FxMath.h"

FxTremolo::FxTremolo(double sampleRate)
    : leftLfo_(sampleRate),
      rightLfo_(sampleRate),
      depthSmoother_(sampleRate, depth_),
      stereoPhaseSmoother_(sampleRate, stereoPhase_) {
  SetRate(5.0);
}

void FxTremolo::SetRate(double hertz) {
  leftLfo_.SetFrequency(hertz);
  rightLfo_.SetFrequency(hertz);
}

void FxTremolo::SetStereoPhase(double cycles) {
  // The remainder lies between -0.5 and 0.5. From 0.9, a request for 0.1 differs by -0.8, which
  // becomes 0.2, so the new value is 1.1.
  stereoPhase_ += std::remainder(FxWrap(cycles, 1.0) - stereoPhase_, 1.0);
}

void FxTremolo::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double depth = depthSmoother_.Next(depth_);
    const double leftWave = NextWave(leftLfo_);
    const double rightWave = NextWave(rightLfo_, stereoPhaseSmoother_.Next(stereoPhase_));
    if (mode_ != EFxTremoloMode::Bipolar && mode_ != EFxTremoloMode::Unipolar) return;
    out.left[i] = Sway(in.left[i], leftWave, depth);
    out.right[i] = Sway(in.right[i], rightWave, depth);
  }
}

double FxTremolo::NextWave(FxWavetableOsc& lfo, double offset) {
  const double wave = lfo.Read(offset);
  lfo.Advance();
  return wave;
}

double FxTremolo::Sway(double in, double wave, double depth) const {
  const double gain = mode_ == EFxTremoloMode::Unipolar ? (wave + 1.0) * 0.5 : wave;
  // At a depth of 0.5 a unipolar gain runs from 0.5 to 1, a bipolar one from 0 to 1.
  return gain * depth * in + in * (1.0 - depth);
}
