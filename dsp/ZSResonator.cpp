#include "dsp/ZSResonator.h"

#include <algorithm>
#include <cmath>

using tkDSP::FlushDenormal;
using tkDSP::Input;
using tkDSP::Output;
using tkDSP::RunBuffer;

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

void ZSResonator::Process(Input in, Output out) { gain_.Add(Filter(in), out); }

void ZSResonator::ProcessStereo(Input in, Output left, Output right) {
  gain_.AddStereo(Filter(in), left, right);
}

void ZSResonator::UpdateCoefficients() {
  const double a = std::exp(-tkDSP::kTwoPi * bandwidth_ / sampleRate_);
  const double b1 = -4.0 * a / (1.0 + a) * std::cos(tkDSP::kTwoPi * centre_ / sampleRate_);
  a_.target = a;
  b1_.target = b1;
  inputGain_.target = std::sqrt(((1.0 + a) * (1.0 + a) - b1 * b1) * (1.0 - a) / (1.0 + a));
  // Only in step do they stay on the straight line between two stable filters, which is stable.
  for (Coefficient* coefficient : {&a_, &b1_, &inputGain_}) {
    coefficient->ramp.Start(coefficient->target);
  }
}

// With the poles at c ± js, b1 = −2c and a·y2 = c·y1 + s·quadrature, which makes the recursion a
// rotation of (y1, quadrature).
RunBuffer ZSResonator::Filter(Input in) {
  const auto glide = [&](Coefficient& coefficient) {
    RunBuffer values(in.size());
    coefficient.ramp.Process(coefficient.target, values);
    return values;
  };
  RunBuffer a = glide(a_);
  RunBuffer b1 = glide(b1_);
  RunBuffer gain = glide(inputGain_);

  RunBuffer c(in.size());
  RunBuffer s(in.size());
  RunBuffer quadratureIn(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    c[i] = -0.5 * b1[i];
    s[i] = std::sqrt(std::max(a[i] - c[i] * c[i], kMinSquaredPoleHeight));
    quadratureIn[i] = gain[i] * in[i] * c[i] / s[i];
  }

  RunBuffer out(in.size());
  double y1 = y1_;
  double quadrature = quadrature_;
  for (size_t i = 0; i < in.size(); ++i) {
    out[i] = gain[i] * in[i] + c[i] * y1 - s[i] * quadrature;
    quadrature = s[i] * y1 - quadratureIn[i] + c[i] * quadrature;
    y1 = out[i];
  }
  y1_ = FlushDenormal(y1);
  quadrature_ = FlushDenormal(quadrature);
  return out;
}
