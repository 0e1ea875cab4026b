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
  if (mode_ != EFxTremoloMode::Bipolar && mode_ != EFxTremoloMode::Unipolar) return;
  for (int32_t i = 0; i < count; ++i) {
    const double depth = depthSmoother_.Next(depth_);
    out.left[i] = Tick(leftLfo_, in.left[i], depth);
    out.right[i] = Tick(rightLfo_, in.right[i], depth);
  }
}

double FxTremolo::Tick(FxWavetableOsc& lfo, double in, double depth) const {
  const double wave = lfo.Read();
  lfo.Advance();
  const double gain = mode_ == EFxTremoloMode::Unipolar ? (wave + 1.0) * 0.5 : wave;
  return gain * depth * in + in * (1.0 - depth);
}
