/*
 * Feeds each sample, plus a share of the previous output, through the active allpass stages, all
 * of which have the same coefficient.
 */
#include "effects/FxPhaser.h"

#include <algorithm>
#include <cstddef>

FxPhaser::FxPhaser(double sampleRate, uint16_t stageCount)
    : sampleRate_(sampleRate),
      activeStages_(stageCount),
      stages_(stageCount, FxOnePole(sampleRate)) {
  SetFrequency(1000.0);
}

void FxPhaser::SetActiveStages(uint16_t count) {
  // Tick indexes stages_ by this count, so it must not exceed the vector's size.
  activeStages_ = std::min(count, static_cast<uint16_t>(stages_.size()));
}

void FxPhaser::SetFrequency(double hertz) {
  const double ofNyquist = hertz / (sampleRate_ / 2.0);
  // From 0 Hz to half the sample rate this falls from 1 to 0: 1000 Hz at 48 kHz gives 0.92.
  const double coefficient = (1.0 - ofNyquist) / (1.0 + ofNyquist);
  for (FxOnePole& stage : stages_) stage.SetCoefficient(coefficient);
}

void FxPhaser::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Tick(in[i]);
}

void FxPhaser::ProcessModulated(const double* in, const double* hertz, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    SetFrequency(hertz[i]);
    out[i] = Tick(in[i]);
  }
}

double FxPhaser::Tick(double in) {
  double sample = lastOutput_ * feedback_ + in;
  // Counts down so that the unsigned index stops at 0. With no active stage the sample passes
  // straight through.
  for (size_t stage = activeStages_; stage > 0; --stage) {
    sample = stages_[stage - 1].TickAllPass(sample);
  }
  lastOutput_ = sample;
  return sample;
}
