#include "dsp/ZSResonator.h"

#include <algorithm>
#include <cmath>

namespace {

// The poles never reach the real axis, but at extreme sample rates rounding can put them there.
constexpr double kMinSquaredPoleHeight = 1e-16;

}  // namespace

ZSResonator::ZSResonator() { SetSampleRate(sampleRate_); }

void ZSResonator::SetSampleRate(double sampleRate) {
  sampleRate_ = sampleRate;
  y1_ = quadrature_ = 0.0;
  UpdateCoefficients();
  for (Coefficient* coefficient : {&a_, &b1_, &inputGain_}) {
    coefficient->ramp.SetSampleRate(sampleRate);
    coefficient->ramp.JumpTo(coefficient->target);
  }
}

void ZSResonator::SetFreq(double hertz) {
  centre_ = hertz;
  UpdateCoefficients();
}

void ZSResonator::SetBandwidth(double hertz) {
  bandwidth_ = hertz;
  UpdateCoefficients();
}

void ZSResonator::Process(double in, double& out) { gain_.Add(Filter(in), out); }

void ZSResonator::ProcessStereo(double in, double& left, double& right) {
  gain_.AddStereo(Filter(in), left, right);
}

void ZSResonator::UpdateCoefficients() {
  const double a = std::exp(-tkDSP::kTwoPi * bandwidth_ / sampleRate_);
  const double b1 = -4.0 * a / (1.0 + a) * std::cos(tkDSP::kTwoPi * centre_ / sampleRate_);
  a_.target = a;
  b1_.target = b1;
  inputGain_.target = std::sqrt(((1.0 + a) * (1.0 + a) - b1 * b1) * (1.0 - a) / (1.0 + a));
}

double ZSResonator::Filter(double in) {
  const double a = a_.ramp.Process(a_.target);
  const double b1 = b1_.ramp.Process(b1_.target);
  const double gain = inputGain_.ramp.Process(inputGain_.target);
  const double poleReal = -0.5 * b1;
  const double poleHeight = std::sqrt(std::max(a - poleReal * poleReal, kMinSquaredPoleHeight));

  const double aY2 = poleReal * y1_ + poleHeight * quadrature_;
  const double y = gain * in - b1 * y1_ - aY2;
  quadrature_ = tkDSP::FlushDenormal((a * y1_ - poleReal * y) / poleHeight);
  y1_ = tkDSP::FlushDenormal(y);
  return y1_;
}
