/*
 * Sums the input to mono, delays, darkens and diffuses it, and feeds the result to two tanks that
 * also feed each other. Each tank supplies the wet signal of one side. The setters for size and
 * decay time meet in UpdateCrossFeedback, which works out how much of one tank's end enters the
 * other. Process then glides the size and reads the other settings as they stand.
 */
#include "effects/FxReverb.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "effects/FxMath.h"

namespace {

constexpr FxReverbTank::Times kLeftTimes = {48.815, 399.999, 95.119, 369.599};
constexpr FxReverbTank::Times kRightTimes = {45.295, 369.599, 129.967, 399.999};
constexpr uint32_t kLeftSeed = 1;
constexpr uint32_t kRightSeed = 987654321;

// Prime numbers of tenths of a millisecond, so that the diffusers' echoes seldom coincide.
constexpr std::array kDiffuserMilliseconds = {3.1, 4.7, 7.3, 11.3, 16.7, 23.9};

constexpr double kTapGain = 0.1;
constexpr double kSizeGlideMilliseconds = 500.0;
// The shortest allpass then lasts 2.3 ms, which the deepest wander does not use up.
constexpr double kSmallestSize = 0.05;
constexpr double kDeepestModulation = 1.0;
constexpr double kShortestDecaySeconds = 0.01;

}  // namespace

FxReverb::FxReverb(double sampleRate)
    : samplesPerMillisecond_(FxMillisecondsToSamples(1.0, sampleRate)),
      preDelay_(kLongestPreDelay * samplesPerMillisecond_),
      inputDamping_(sampleRate),
      leftTank_(sampleRate, kLeftTimes, kLeftSeed),
      rightTank_(sampleRate, kRightTimes, kRightSeed),
      sizeRamp_(FxRamp::Lasting(kSizeGlideMilliseconds, sampleRate, size_)),
      mix_(sampleRate, {.dry = 1.0, .wet = 0.5}) {
  diffusers_.reserve(kDiffuserMilliseconds.size());
  for (const double time : kDiffuserMilliseconds) {
    diffusers_.emplace_back(time, samplesPerMillisecond_);
  }
  SetPreDelay(20.0);
  SetDamping(10000.0, 6000.0);
  UpdateCrossFeedback();
}

void FxReverb::SetPreDelay(double milliseconds) {
  // The delay is kept at one sample or more, even for 0 ms, and within the length that the line
  // was made with.
  const double samples = std::min(milliseconds, kLongestPreDelay) * samplesPerMillisecond_;
  preDelay_.SetDelay(std::max(samples, 1.0));
}

void FxReverb::SetSize(double size) {
  // The tanks glide to the new size over 500 ms, while the cross-feedback changes at once.
  size_ = std::clamp(size, kSmallestSize, 1.0);
  UpdateCrossFeedback();
}

void FxReverb::SetDecayTime(double seconds) {
  // The lower limit keeps UpdateCrossFeedback from dividing by 0.
  decaySeconds_ = std::max(seconds, kShortestDecaySeconds);
  UpdateCrossFeedback();
}

void FxReverb::SetDamping(double inputHertz, double tankHertz) {
  inputDamping_.SetFrequency(inputHertz);
  leftTank_.SetDamping(tankHertz);
  rightTank_.SetDamping(tankHertz);
}

void FxReverb::SetModulationDepth(double milliseconds) {
  modulationDepth_ = std::clamp(milliseconds, 0.0, kDeepestModulation);
}

void FxReverb::Process(FxStereoInput in, FxStereoOutput out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const FxDryWet::Gains gains = mix_.Next();
    // Parts that are equal and opposite in the two channels cancel here and raise no reverb; the
    // stereo image comes from the tanks' differing times.
    const double diffused = Diffuse(in.left[i] + in.right[i]);
    const double size = sizeRamp_.Next(size_);
    // The order matters: the left tank hears the right tank's end from the previous sample, while
    // the right tank is ticked after the left has moved on. Swapping the two shifts the loop's
    // timing.
    const double left =
        leftTank_.Tick(diffused, crossFeedback_ * rightTank_.GetEnd(), size, modulationDepth_);
    const double right =
        rightTank_.Tick(diffused, crossFeedback_ * leftTank_.GetEnd(), size, modulationDepth_);
    out.left[i] = gains.Mix(in.left[i], left * kTapGain);
    out.right[i] = gains.Mix(in.right[i], right * kTapGain);
  }
}

double FxReverb::Diffuse(double in) {
  // The pre-delay and damping come before the diffusers, which run in series, each one smearing
  // the echoes of the one before.
  double sample = inputDamping_.TickLowPass(preDelay_.TickLinear(in));
  for (FxAllpassDiffuser& diffuser : diffusers_) sample = diffuser.Tick(sample);
  return sample;
}

// The sound loses the cross-feedback once for each tank that it passes through.
void FxReverb::UpdateCrossFeedback() {
  constexpr double kMinus60Decibels = 0.001;
  // Mean time through one tank at the present size, in seconds.
  const double tankSeconds = size_ * (kLeftTimes.Passage() + kRightTimes.Passage()) / 2.0 / 1000.0;
  // Spreads a fall to 0.001 over the decay time. With 0.5 s per tank and a decay of 2 s the factor
  // is 0.001^0.25, about 0.178, and four passages multiply to 0.001.
  crossFeedback_ = std::pow(kMinus60Decibels, tankSeconds / decaySeconds_);
}
