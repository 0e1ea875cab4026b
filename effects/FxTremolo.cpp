#include "effects/FxTremolo.h"

FxTremolo::FxTremolo(double sampleRate)
    : leftLfo_(sampleRate), rightLfo_(sampleRate), depthSmoother_(sampleRate, depth_) {
  SetRate(5.0);
}

void FxTremolo::SetRate(double hertz) {
  leftLfo_.SetFrequency(hertz);
  rightLfo_.SetFrequency(hertz);
}

void FxTremolo::SetStereoPhase(double cycles) {
  leftLfo_.SetPhase(0.0);
  rightLfo_.SetPhase(cycles);
}

void FxTremolo::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double depth = depthSmoother_.Next(depth_);
    const double leftWave = NextWave(leftLfo_);
    const double rightWave = NextWave(rightLfo_);
    if (mode_ != EFxTremoloMode::Bipolar && mode_ != EFxTremoloMode::Unipolar) return;
    out.left[i] = Sway(in.left[i], leftWave, depth);
    out.right[i] = Sway(in.right[i], rightWave, depth);
  }
}

double FxTremolo::NextWave(FxWavetableOsc& lfo) {
  const double wave = lfo.Read();
  lfo.Advance();
  return wave;
}

double FxTremolo::Sway(double in, double wave, double depth) const {
  const double gain = mode_ == EFxTremoloMode::Unipolar ? (wave + 1.0) * 0.5 : wave;
  return gain * depth * in + in * (1.0 - depth);
}
