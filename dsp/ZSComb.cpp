/*
 * Runs the comb and adds its output, through the gain stage, to the caller's buffers. `Filter`
 * first works out the read positions for the whole run, then reads, feeds back and removes DC
 * frame by frame. It advances the line and the filter state, so each run must pass through just
 * one of the two process operations.
 */
#include "dsp/ZSComb.h"

using tkDSP::FlushDenormal;
using tkDSP::Input;
using tkDSP::Output;
using tkDSP::RunBuffer;

namespace {

constexpr int32_t kBufferSize = 8192;
constexpr double kInitialDelay = 2205.0;
constexpr double kDcCornerInRadiansPerSecond = 126.0;  // 20 Hz.

// Four-point cubic Hermite interpolation, `f` of the way from y0 to y1.
double Interpolate(double before, double y0, double y1, double y2, double f) {
  const double c = (y1 - before) * 0.5;
  const double v = y0 - y1;
  const double w = c + v;
  const double a = w + v + (y2 - y0) * 0.5;
  const double b = w + a;
  return ((a * f - b) * f + c) * f + y0;
}

}  // namespace

ZSComb::ZSComb() : DelaylineBase(kBufferSize) {
  SetSampleRate(tkDSP::kDefaultSampleRate);
  SetDelay(kInitialDelay);
}

void ZSComb::SetSampleRate(double sampleRate) {
  DelaylineBase::SetSampleRate(sampleRate);
  // The closer the pole is to 1, the lower the corner; 44100 Hz gives about 0.9971.
  dcPole_ = 1.0 - kDcCornerInRadiansPerSecond / sampleRate;
}

void ZSComb::Process(Input in, Output out) { gain_.Add(Filter(in), out); }

void ZSComb::ProcessStereo(Input in, Output left, Output right) {
  gain_.AddStereo(Filter(in), left, right);
}

RunBuffer ZSComb::Filter(Input in) {
  const double feedback = GetFeedback();
  // With negative feedback a comb rings an octave lower; half the delay keeps the pitch.
  const double scale = feedback < 0.0 ? 0.5 : 1.0;
  const ZSSmoother::Curve delay = delaySmoother_.Process(GetDelay(), in.size());

  // Counted forwards from the write index, which keeps them positive.
  std::array<int32_t, tkDSP::kMaxRunLength> wholes;
  RunBuffer fractions(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // With 8192 entries and a delay of 100.25, the position is 8091.75: entry 8091, which the mask
    // turns into 101 samples back, and 0.75 of the way to the next.
    const double position = GetSize() - delay[i] * scale;
    wholes[i] = static_cast<int32_t>(position);
    fractions[i] = position - wholes[i];
  }

  RunBuffer out(in.size());
  double* __restrict line = buffer_.data();
  double dcInput = dcInput_;
  double dcOutput = dcOutput_;
  for (size_t i = 0; i < in.size(); ++i) {
    const auto tap = [&](int offset) { return line[(writeIndex_ + wholes[i] + offset) & mask_]; };
    const double delayed = Interpolate(tap(-1), tap(0), tap(1), tap(2), fractions[i]);
    // Written after the read, because this entry still holds the oldest sample. The sum
    // recirculates, so it is flushed on every frame.
    line[writeIndex_] = FlushDenormal(feedback * delayed + in[i]);
    writeIndex_ = (writeIndex_ + 1) & mask_;
    // The output is the delayed signal alone, less its DC: a constant input gives a difference of
    // 0, and the rest decays by the pole.
    out[i] = dcOutput = dcPole_ * dcOutput + (delayed - dcInput);
    dcInput = delayed;
  }
  dcInput_ = dcInput;
  dcOutput_ = FlushDenormal(dcOutput);
  return out;
}
