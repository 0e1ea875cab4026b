#include "dsp/ZSComb.h"

namespace {

constexpr int32_t kBufferSize = 8192;
constexpr double kInitialDelay = 2205.0;
constexpr double kDcCornerInRadiansPerSecond = 126.0;  // 20 Hz.

}  // namespace

ZSComb::ZSComb() : DelaylineBase(kBufferSize) {
  SetSampleRate(tkDSP::kDefaultSampleRate);
  SetDelay(kInitialDelay);
}

void ZSComb::SetSampleRate(double sampleRate) {
  DelaylineBase::SetSampleRate(sampleRate);
  dcPole_ = 1.0 - kDcCornerInRadiansPerSecond / sampleRate;
}

void ZSComb::Process(double in, double& out) { gain_.Add(Filter(in), out); }

void ZSComb::ProcessStereo(double in, double& left, double& right) {
  gain_.AddStereo(Filter(in), left, right);
}

double ZSComb::Filter(double in) {
  // With negative feedback a comb rings an octave lower; half the delay keeps the pitch.
  const double delay = delaySmoother_.Process(GetDelay()) * (GetFeedback() < 0.0 ? 0.5 : 1.0);
  const double delayed = Read(delay);
  buffer_[writeIndex_] = tkDSP::FlushDenormal(GetFeedback() * delayed + in);
  writeIndex_ = (writeIndex_ + 1) & mask_;

  dcOutput_ = tkDSP::FlushDenormal(dcPole_ * dcOutput_ + (delayed - dcInput_));
  dcInput_ = delayed;
  return dcOutput_;
}

// Four-point cubic Hermite interpolation.
double ZSComb::Read(double delay) const {
  double position = writeIndex_ - delay;
  while (position < 0.0) position += GetSize();
  const auto index = static_cast<int32_t>(position);
  const double f = position - index;
  const double before = buffer_[(index - 1) & mask_];
  const double y0 = buffer_[index & mask_];
  const double y1 = buffer_[(index + 1) & mask_];
  const double y2 = buffer_[(index + 2) & mask_];
  const double c = (y1 - before) * 0.5;
  const double v = y0 - y1;
  const double w = c + v;
  const double a = w + v + (y2 - y0) * 0.5;
  const double b = w + a;
  return ((a * f - b) * f + c) * f + y0;
}
