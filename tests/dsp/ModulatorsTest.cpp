/*
 * Steps the envelope, the noise and the ramp sample by sample and compares them with the lines and
 * curves worked out by hand. None of them needs an engine; where no sample rate is set, times
 * count at 44.1 kHz. Each test keeps one object throughout, so later expectations depend on where
 * the earlier calls left it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dsp/ASREnv.h"
#include "dsp/LFNoise.h"
#include "dsp/ZSRamp.h"

namespace {

using tkDSP::EEnvStage;

double Advance(tkDSP::ASREnvE& envelope, int frameCount) {
  double out = 0.0;
  for (int i = 0; i < frameCount; ++i) out = envelope.Process();
  return out;
}

TEST(Envelope, RisesInALineHoldsAndFallsBy60DecibelsInTheReleaseTime) {
  tkDSP::ASREnvE envelope;
  envelope.SetStageTime(EEnvStage::Attack, 2.0);
  envelope.SetStageTime(EEnvStage::Release, 20.0);
  envelope.Trigger(0.5);
  // The attack lasts 88.2 samples, so the 89th passes the level slightly, at about 0.5045, and the
  // next one settles on 0.5. The release below is measured from the overshot value, and 60 dB is a
  // factor of 0.001.
  EXPECT_NEAR(Advance(envelope, 89), 0.5 * 89 / 88.2, 1e-12);
  EXPECT_EQ(Advance(envelope, 1), 0.5);
  envelope.Release();
  EXPECT_NEAR(Advance(envelope, 882), 0.001 * 0.5 * 89 / 88.2, 1e-12);
  EXPECT_EQ(Advance(envelope, 900), 0.0);
}

TEST(Envelope, ContinuesFromItsValueWhenInterruptedUnlessReset) {
  tkDSP::ASREnvE envelope;
  envelope.SetSampleRate(200000.0);
  envelope.SetStageTime(EEnvStage::Attack, 0.0);  // Counts as 0.5 ms: 100 samples.
  // So long a release moves less than 1e-6 in a single sample, within the tolerances below.
  envelope.SetStageTime(EEnvStage::Release, 60000.0);
  envelope.Trigger(1.0);
  EXPECT_NEAR(Advance(envelope, 50), 0.5, 1e-9);
  envelope.Release();
  EXPECT_NEAR(Advance(envelope, 1), 0.25, 1e-6);
  envelope.Trigger(1.0);
  // One attack sample adds a hundredth: 0.5 becomes 0.51.
  EXPECT_NEAR(Advance(envelope, 1), 0.51, 1e-6);
  envelope.Reset();
  EXPECT_EQ(Advance(envelope, 1), 0.0);
}

TEST(Envelope, NeverRisesPastItsFirstAttackAndReleasesOnlyOnce) {
  // The envelope counts its stages at 44.1 kHz: 2 ms are 88.2 samples, 20 ms are 882.
  constexpr int kPastTheAttack = 89;
  constexpr int kReleaseSamples = 882;
  tkDSP::ASREnvE envelope;
  envelope.SetStageTime(EEnvStage::Attack, 2.0);
  envelope.SetStageTime(EEnvStage::Release, 20.0);
  envelope.Trigger(1.0);
  Advance(envelope, kPastTheAttack);
  double highest = 0.0;
  for (int note = 0; note < 60; ++note) {
    envelope.Trigger(1.0);
    highest = std::max(highest, envelope.Process());
  }
  EXPECT_EQ(highest, 1.0);

  envelope.Release();
  const double released = Advance(envelope, 100);
  envelope.Release();
  const double next = envelope.Process();
  // One sample must decay by the factor of a release of 882 samples; a release begun anew from the
  // lower value would give another ratio.
  EXPECT_NEAR(next / released, std::pow(0.001, 1.0 / kReleaseSamples), 1e-12);
}

TEST(LFNoise, JoinsValuesFromTheWholeRangeWithStraightLines) {
  tkDSP::LFNoiseL noise;
  noise.SetSampleRate(256.0);
  // Two samples a cycle: every other sample is a random value, and the one between them must be
  // their mean.
  noise.SetFreq(128.0);
  noise.SetDepth(2.0);
  double last = noise.Process();
  double lowest = 0.0;
  double highest = 0.0;
  for (int cycle = 0; cycle < 1000; ++cycle) {
    const double middle = noise.Process();
    const double next = noise.Process();
    ASSERT_NEAR(middle, (last + next) / 2, 1e-12);
    lowest = std::min(lowest, next);
    highest = std::max(highest, next);
    last = next;
  }
  // A thousand draws at depth 2 should come within 0.2 of both ends and not pass them.
  EXPECT_NEAR(lowest, -1.9, 0.1001);
  EXPECT_NEAR(highest, 1.9, 0.1);
}

TEST(Ramp, RestartsFromWhereItIsAndEndsExactlyOnTheTarget) {
  ZSRamp ramp(20.0);
  ramp.JumpTo(60.0);
  const auto next = [&](double target) {
    double value = 0.0;
    ramp.Process(target, {&value, 1});
    return value;
  };
  for (int i = 1; i <= 441; ++i) ASSERT_NEAR(next(72.0), 60.0 + i * 12.0 / 882, 1e-10);
  // Interrupted halfway at 66, the ramp takes a full 882 samples again for the remaining 65.9.
  for (int i = 1; i <= 882; ++i) ASSERT_NEAR(next(0.1), 66.0 - i * 65.9 / 882, 1e-10);
  EXPECT_EQ(next(0.1), 0.1);

  // At 50 Hz 20 ms are a single sample, so the ramp arrives at once.
  ramp.SetSampleRate(50.0);
  EXPECT_EQ(next(5.0), 5.0);
}

}  // namespace
