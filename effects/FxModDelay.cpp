/*
 * Mixes each channel with a copy read from a delay whose length an LFO moves. The setters for
 * delay time and high-pass store targets, and Process glides towards them sample by sample. Both
 * channels share the delay, the corner and the gains of a sample; their sweeps, taps and filters
 * are their own.
 */
#include "effects/FxModDelay.h"

#include <algorithm>

#include "effects/FxMath.h"

namespace {

constexpr double kInitialMilliseconds = 15.0;
constexpr double kGlideMilliseconds = 100.0;

}  // namespace

// At full depth the sweep reaches twice the delay time.
FxModDelay::Channel::Channel(double sampleRate)
    : modulatedTap(sampleRate, FxMillisecondsToSamples(2.0 * kLongestMilliseconds, sampleRate)),
      plainTap(FxMillisecondsToSamples(kLongestMilliseconds, sampleRate)),
      highPass(sampleRate, kInitialHighPassHertz) {}

// delaySamples_ must be declared before delayRamp_, which starts from it, so that the first block
// has no glide.
FxModDelay::FxModDelay(double sampleRate)
    : sampleRate_(sampleRate),
      mix_(sampleRate, {.dry = 0.5, .wet = 0.5}),
      highPassSmoother_(sampleRate, kInitialHighPassHertz),
      delaySamples_(FxMillisecondsToSamples(kInitialMilliseconds, sampleRate)),
      delayRamp_(FxRamp::Lasting(kGlideMilliseconds, sampleRate, delaySamples_)),
      left_(sampleRate),
      right_(sampleRate),
      lfo_(sampleRate) {
  lfo_.SetFrequency(0.5);
  lfo_.SetDepth(0.15);
}

void FxModDelay::SetDelayTime(double milliseconds) {
  // The upper limit is what the taps were sized for in the Channel constructor.
  delaySamples_ =
      FxMillisecondsToSamples(std::clamp(milliseconds, 0.0, kLongestMilliseconds), sampleRate_);
}

void FxModDelay::SetFeedback(double feedback) {
  left_.modulatedTap.SetFeedback(feedback);
  right_.modulatedTap.SetFeedback(feedback);
}

void FxModDelay::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    double leftSweep = 0.0;
    double rightSweep = 0.0;
    lfo_.Next(leftSweep, rightSweep);
    const double delay = delayRamp_.Next(delaySamples_);
    FollowHighPass();
    const FxDryWet::Gains gains = mix_.Next();
    out.left[i] = Tick(left_, in.left[i], delay, leftSweep, gains);
    out.right[i] = Tick(right_, in.right[i], delay, rightSweep, gains);
  }
}

void FxModDelay::FollowHighPass() {
  const double hertz = highPassSmoother_.Next(highPassHertz_);
  // Setting the corner costs an exponential for each channel, so it is skipped once the smoother
  // has settled on a value.
  if (hertz == appliedHighPassHertz_) return;
  left_.highPass.SetFrequency(hertz);
  right_.highPass.SetFrequency(hertz);
  appliedHighPassHertz_ = hertz;
}

double FxModDelay::Tick(Channel& channel, double in, double delay, double sweep,
                        FxDryWet::Gains gains) const {
  // The sweep is a share of the delay: at 480 samples, a sweep of 0.15 reads at 552 and one of
  // -0.15 at 408.
  const double wet = channel.modulatedTap.Tick(in, delay + delay * sweep);
  const double dry = plainTaps_ ? channel.plainTap.Tick(in, delay) : in;
  return gains.Mix(dry, channel.highPass.TickHighPass(wet) * wetScale_);
}
