/*
 * Checks the effect modes by measuring the engine's output at chosen frequencies and comparing it
 * with formulas worked out here. For the phaser, flanger and filter, ExpectResponse feeds in sines
 * and sums the theoretical response of a unit at each partial. Other tests look for bursts, for
 * input leaking from the wrong channel and for recovery from bad samples. The last two exercise
 * ZSComb directly, without the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>

#include "tests/dsp/EngineRig.h"

namespace {

using Complex = std::complex<double>;
/// A unit's transfer function, from its tuning and z⁻¹.
using Response = std::function<Complex(double hertz, Complex delay)>;

constexpr EEffectMode kFeedbackModes[] = {EEffectMode::Phaser, EEffectMode::Flanger,
                                          EEffectMode::Filter};

class EffectModes : public testing::Test, protected EngineRig {
 protected:
  /// Compares the engine's gain for sines with that of five such units at the partials' pitches.
  void ExpectResponse(const Response& unit, double tolerance) {
    // Single mode would ignore the right input, which is the one driven and measured here.
    engine.SetStereoMode(EStereoMode::Dual);
    engine.SetCentre(69.0);
    engine.SetHalfRange(30.0);
    for (const double hertz : {160.0, 310.0, 450.0, 620.0, 1000.0}) {
      rightInput = Sine(hertz);
      // This output is thrown away, so that the start-up transient has died down before measuring.
      Render(15000);
      Complex sum;
      for (int partial = 0; partial < 5; ++partial) {
        // The responses are added as complex numbers, because partials with different phases
        // partly cancel. Pitch 69 is 440 Hz and 12 steps double it, so pitch 81 gives 880 Hz. The
        // second argument is z⁻¹ on the unit circle at the input's frequency.
        sum += 0.7 * engine.GetRightDisplay().GetAmplitude(partial) *
               unit(440.0 * std::exp2((Pitch(partial) - 69.0) / 12.0),
                    std::polar(1.0, -tkDSP::kTwoPi * hertz / kRate));
      }
      // All the test frequencies are multiples of 10 Hz, so a tenth of a second holds whole
      // cycles: 16 at 160 Hz, 31 at 310 Hz.
      EXPECT_NEAR(AmplitudeAt(Render(kRate / 10).right, hertz), std::abs(sum), tolerance) << hertz;
    }
  }
};

TEST_F(EffectModes, AmSinePutsEachChannelsOwnSidebandsAroundThePartials) {
  Solo(69.0);
  engine.SetEffectMode(EEffectMode::AMSine);
  engine.SetStereoMode(EStereoMode::Dual);
  engine.SetAMFreqLeft(30.0);
  engine.SetAMFreqRight(100.0);
  engine.SetAMDepth(0.8);
  Settle();
  const StereoSamples out = Render(kRate / 10);
  // At depth 0.8 the modulator swings between 0.2 and 1, a mean of 0.6 with a sine of 0.4 around
  // it. That sine splits into two sidebands of 0.2 each, at 440 ± 30 Hz on the left and 440 ± 100
  // Hz on the right.
  EXPECT_NEAR(AmplitudeAt(out.left, 440.0), 1.75 * 0.6, 1e-4);
  EXPECT_NEAR(AmplitudeAt(out.left, 470.0), 1.75 * 0.2, 1e-4);
  EXPECT_NEAR(AmplitudeAt(out.right, 340.0), 1.75 * 0.2, 1e-4);
}

TEST_F(EffectModes, AmInputMultipliesEachInputByFivePlainPartials) {
  engine.SetEffectMode(EEffectMode::AMInput);
  engine.SetHarmonicsEnable(true);
  engine.SetCentre(57.0);  // The third partial lies at 440 Hz.
  rightInput = Sine(1000.0);
  Settle();
  const StereoSamples out = Render(kRate / 5);
  const double level = engine.GetLeftDisplay().GetAmplitude(2) * std::sqrt(0.5);
  // Multiplying two sines gives their sum and difference frequencies, each at half the level: 1000
  // and 440 Hz make 1440 and 560 Hz.
  EXPECT_NEAR(AmplitudeAt(out.right, 1440.0), level / 2, 1e-3);
  // A second harmonic in the 440 Hz partial would appear at 1000 + 880 Hz.
  EXPECT_LT(AmplitudeAt(out.right, 1880.0), 1e-3);
  EXPECT_EQ(Peak(out.left), 0.0);
}

TEST_F(EffectModes, ThePhaserIsAnAllPassChainWithFeedbackAtEachPartial) {
  engine.SetEffectMode(EEffectMode::Phaser);
  engine.SetFeedback(0.3);
  for (const int stages : {2, 6, 24}) {
    engine.SetPhaserStages(stages);
    ExpectResponse(
        [stages](double hertz, Complex delay) {
          const double a = (kRate - 2 * hertz) / (kRate + 2 * hertz);
          // Each stage has gain 1 at every frequency and only turns the phase, from none at 0 Hz
          // to half a turn at half the sample rate. Peaks and dips therefore come from the
          // feedback and from adding the partials.
          const Complex chain = std::pow((delay - a) / (1.0 - a * delay), stages);
          // The feedback path has one extra sample of delay. Where the loop is in phase the gain
          // is 1 / 0.7, about 1.43; in antiphase it is 1 / 1.3, about 0.77.
          return chain / (1.0 - 0.3 * delay * chain);
        },
        1e-3);
  }
}

TEST_F(EffectModes, TheFlangerIsACombOfOnePeriodOrOfHalfAPeriodWithNegativeFeedback) {
  engine.SetEffectMode(EEffectMode::Flanger);
  engine.SetFeedback(0.6);
  for (const bool negative : {false, true}) {
    engine.SetFlangerPolarity(negative);
    ExpectResponse(
        [negative](double hertz, Complex delay) {
          // Half a period turns the tuned pitch by half a cycle, to -1, and the feedback of -0.6
          // turns it back. Both polarities thus peak there at 1 / 0.4 = 2.5, before the DC
          // blocker. At twice the pitch the negative one gives only 1 / 1.6, about 0.63.
          const Complex line = std::pow(delay, (negative ? 0.5 : 1.0) * kRate / hertz);
          const Complex dcBlocker = (1.0 - delay) / (1.0 - (1.0 - 126.0 / kRate) * delay);
          return dcBlocker * line / (1.0 - (negative ? -0.6 : 0.6) * line);
        },
        1e-3);
  }
}

TEST_F(EffectModes, TheFilterIsATwoPoleResonatorAtEachPartial) {
  engine.SetEffectMode(EEffectMode::Filter);
  engine.SetFeedback(0.6);
  ExpectResponse(
      [](double hertz, Complex delay) {
        const double a = std::exp(-tkDSP::kTwoPi * 24.0 / kRate);
        // The factor 4a / (1 + a), in place of twice the pole radius, puts the peak of the
        // response exactly at the pitch, not slightly beside it.
        const double b1 = -4 * a / (1 + a) * std::cos(tkDSP::kTwoPi * hertz / kRate);
        // Scales the resonator so that white noise keeps its power, however narrow the resonance
        // is.
        const double gain = std::sqrt(((1 + a) * (1 + a) - b1 * b1) * (1 - a) / (1 + a));
        return gain / (1.0 + b1 * delay + a * delay * delay);
      },
      1e-6);
}

TEST(FilterMode, DoesNotBurstWhenPartialsWrapOrAreResetAtFullRateAndFeedback) {
  for (const bool down : {false, true}) {
    EngineRig rig;
    rig.leftInput = Noise;
    rig.engine.SetEffectMode(EEffectMode::Filter);
    rig.engine.SetFeedback(1.0);
    rig.engine.SetRate(0.5);
    rig.engine.SetDirection(down);
    // One rig runs through all four stretches, so the filter's state carries over each note. The
    // lower bound rules out passing by silence.
    for (const int framesBetweenResets : {90000, 50000, 30000, 30000}) {
      const double peak = Peak(rig.Render(framesBetweenResets).left);
      EXPECT_GT(peak, 0.5);
      EXPECT_LT(peak, 2.5);
      rig.NoteOn(60);
    }
  }
}

TEST_F(EffectModes, TheFilterDoesNotBurstWhenTheFeedbackJumpsBetweenTwoRetunings) {
  leftInput = Noise;
  engine.SetEffectMode(EEffectMode::Filter);
  engine.SetCentre(30.0);
  engine.SetRate(0.1);
  Settle();
  for (int jump = 0; jump < 10; ++jump) {
    // Alternates between no feedback and full feedback, starting with none.
    engine.SetFeedback(jump % 2);
    EXPECT_LT(Peak(Render(1000).left), 2.5) << jump;
  }
}

TEST(FeedbackModes, TakeOnlyTheLeftInputInSingleStereoMode) {
  for (const EEffectMode mode : kFeedbackModes) {
    EngineRig rig;
    rig.engine.SetEffectMode(mode);
    rig.rightInput = Noise;
    rig.Settle();
    EXPECT_EQ(Peak(rig.Render(500).right), 0.0);
    // Moves the noise to the left input on the same running engine; now the right output must
    // sound.
    std::swap(rig.leftInput, rig.rightInput);
    EXPECT_GT(Peak(rig.Render(3000).right), 0.1);
  }
}

TEST(FeedbackModes, PlayOnAfterInputThatIsNotFinite) {
  for (const EEffectMode mode : kFeedbackModes) {
    for (const double fault :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
      EngineRig rig;
      rig.engine.SetEffectMode(mode);
      rig.engine.SetStereoMode(EStereoMode::Dual);
      rig.engine.SetFeedback(1.0);
      rig.leftInput = rig.rightInput = [fault](int i) { return i == 5000 ? fault : Noise(i); };
      rig.Settle();
      const StereoSamples out = rig.Render(2000);
      // Accepts peaks from 0.1 to 9.9. A NaN or infinite peak fails, and so does an engine that
      // has gone silent.
      EXPECT_NEAR(Peak(out.left), 5.0, 4.9);
      EXPECT_NEAR(Peak(out.right), 5.0, 4.9);
    }
  }
}

TEST(DelayLine, TakesItsDelayInEveryUnitAndKeepsItInsideTheLine) {
  ZSComb line;
  const auto delayAfter = [&](void (tkDSP::DelaylineBase::*set)(double), double value) {
    (line.*set)(value);
    return line.GetDelay();
  };
  EXPECT_NEAR(delayAfter(&ZSComb::SetDelayMS, 10.0), 441.0, 1e-9);
  // Sound covers 0.34029 m in a millisecond, which is 44.1 samples at 44100 Hz.
  EXPECT_NEAR(delayAfter(&ZSComb::SetDelayDistance, 0.34029), 44.1, 1e-9);
  EXPECT_EQ(delayAfter(&ZSComb::SetDelay, 1.0), 2.5);
  // 5 Hz would need 8820 samples, more than the line holds, so the delay stops at 8192.
  EXPECT_EQ(delayAfter(&ZSComb::SetDelayFreq, 5.0), 8192.0);
  // 10 ms is 441 samples, and the limit becomes 512, the next power of two. The delay of 8192 left
  // by the line above is cut to it.
  EXPECT_EQ(delayAfter(&ZSComb::SetMaxDelayMS, 10.0), 512.0);
}

TEST(DelayLine, DerivesItsFeedbackFromDecayTimeAndPolarity) {
  ZSComb line;
  line.SetDelay(441.0);
  line.SetDecayTime(1000.0);
  line.SetPolarity(true);
  // 441 samples are 10 ms, so a 1000 ms decay takes 100 passes. A fall of 60 dB over these is 0.6
  // dB a pass, a factor of 10^-0.03 or about 0.933, negative because of the polarity.
  EXPECT_NEAR(line.GetFeedback(), -std::pow(10.0, -0.03), 1e-12);
  line.SetFeedback(1.5);
  // The size is held just below 1, so the loop still decays, and the polarity set earlier still
  // gives the sign.
  EXPECT_NEAR(line.GetFeedback(), -0.999999999, 1e-12);
}

}  // namespace
