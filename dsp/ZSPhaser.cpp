#include "dsp/ZSPhaser.h"

#include <algorithm>

void ZSPhaser::SetFreq(double hertz) {
  const double shareOfNyquist = hertz / (sampleRate_ * 0.5);
  coefficient_ = (1.0 - shareOfNyquist) / (1.0 + shareOfNyquist);
}

void ZSPhaser::Reset(int stageCount) {
  stageCount_ = std::clamp(stageCount, 1, kMaxStages);
  states_.fill(0.0);
  lastOutput_ = 0.0;
}

void ZSPhaser::Process(double in, double& out) { gain_.Add(Filter(in), out); }

void ZSPhaser::ProcessStereo(double in, double& left, double& right) {
  gain_.AddStereo(Filter(in), left, right);
}

double ZSPhaser::Filter(double in) {
  double x = lastOutput_ * feedback_ + in;
  for (int stage = stageCount_ - 1; stage >= 0; --stage) {
    const double y = states_[stage] - coefficient_ * x;
    states_[stage] = coefficient_ * y + x;
    x = y;
  }
  lastOutput_ = tkDSP::FlushDenormal(x);
  return x;
}
