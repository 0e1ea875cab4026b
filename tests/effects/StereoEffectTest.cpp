/*
 * Renders test signals through the stereo effects, both channels at once and in place, and
 * measures levels, partials, arrival times and jumps between samples. An effect is passed by
 * reference, so successive renders continue one stream and can show how it moves from one setting
 * to the next. Level and parameter changes may glide, so tests that measure a steady state first
 * run the effect on silence or look only at the end of the output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "effects/FxFreqShifter.h"
#include "effects/FxModDelay.h"
#include "effects/FxPitchShift.h"
#include "effects/FxReverb.h"
#include "effects/FxTremolo.h"
#include "tests/effects/Measure.h"

namespace {

struct Stereo {
  Signal left;
  Signal right;
};

// The two signals are taken by value and serve as input and output. They must be equally long,
// since the count comes from the left one.
template <typename Effect>
Stereo Render(Effect& effect, Signal left, Signal right) {
  effect.Process({left.data(), right.data()}, {left.data(), right.data()}, CountOf(left));
  return {left, right};
}

template <typename Effect>
Stereo Render(Effect& effect, const Signal& both) {
  return Render(effect, both, both);
}

// Lets glides run out over 0.6 seconds of silence, which leaves nothing audible in the delay
// lines. LFOs run on meanwhile, so tests that depend on their phase must allow for this time.
template <typename Effect>
void Settle(Effect& effect) {
  Render(effect, Signal(kRate * 6 / 10));
}

// The result is a view into the signal, which has to outlive it.
std::span<const double> Window(const Signal& signal, double startSeconds, double seconds) {
  return std::span(signal).subspan(std::lround(startSeconds * kRate), std::lround(seconds * kRate));
}

double Dot(std::span<const double> a, std::span<const double> b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// The energy is not divided by the window's length, so only differences between two levels mean
// anything.
double LevelAt(const Signal& signal, double seconds) {
  const auto window = Window(signal, seconds, 0.1);
  return Decibels(std::sqrt(Dot(window, window)));
}

// A click shows as a step far above the steepest slope of the signal itself.
double LargestStep(const Signal& signal) {
  double largest = 0.0;
  for (size_t i = 1; i < signal.size(); ++i) {
    largest = std::max(largest, std::abs(signal[i] - signal[i - 1]));
  }
  return largest;
}

template <typename Effect>
void ExpectAGlideToTheDrySignal() {
  Effect effect(kRate);
  effect.SetLevels(0.0, 0.0);
  Settle(effect);
  effect.SetLevels(1.0, 0.0);
  // The channels get different constants, so a swap or a mix of the two would show.
  const Stereo out = Render(effect, Signal(kRate / 4, 1.0), Signal(kRate / 4, -0.5));
  // From silence, the dry level has to creep up: a jump to its new value would make the first
  // sample 1.
  EXPECT_LT(out.left.front(), 0.01);
  EXPECT_THAT((Signal{out.left.back(), out.right.back()}), IsNear({1, -0.5}, 1e-9));
}

TEST(StereoEffects, GlideToTheDrySignalOfEachChannel) {
  ExpectAGlideToTheDrySignal<FxModDelay>();
  ExpectAGlideToTheDrySignal<FxPitchShift>();
  ExpectAGlideToTheDrySignal<FxFreqShifter>();
  ExpectAGlideToTheDrySignal<FxReverb>();
}

TEST(ModDelay, WithoutItsLfoIsAHighPassedEchoBesideTheDrySignal) {
  constexpr int kDelay = kRate / 100;
  for (const bool plainTaps : {false, true}) {
    FxModDelay delay(kRate);
    delay.GetLfo().SetEnabled(false);
    delay.SetDelayTime(10.0);
    delay.SetLevels(0.25, 0.5);
    delay.SetWetScale(-2.0);
    delay.SetFeedback(0.5);
    delay.SetHighPass(300.0);
    delay.SetPlainTaps(plainTaps);
    Settle(delay);

    Signal echoes(3 * kDelay);
    // The wet level 0.5 times the scale -2 makes the first echo -1, and the feedback of 0.5 halves
    // the second. A third would arrive at 3 * kDelay, just past the end.
    echoes[kDelay] = -1.0;
    echoes[2 * kDelay] = -0.5;
    FxOnePole highPass(kRate, 300.0);
    // Each echo goes through the high-pass once. A filter inside the feedback loop would treat the
    // second one twice.
    Signal expected = Through(highPass, &FxOnePole::ProcessHighPass, echoes);
    // The dry part is not filtered, so it is added after the high-pass. Plain taps move it to the
    // delay time, on top of the first echo.
    expected[plainTaps ? kDelay : 0] += 0.25;
    const Stereo out = Render(delay, Impulse(3 * kDelay));
    EXPECT_THAT(out.left, IsNear(expected, 1e-9)) << plainTaps;
    EXPECT_EQ(out.right, out.left);
  }
}

TEST(ModDelay, SweepsEachChannelByAShareOfTheDelayTime) {
  FxModDelay delay(kRate);
  delay.SetLevels(0.0, 1.0);
  delay.SetDelayTime(FxModDelay::kLongestMilliseconds);
  // At 0 Hz the LFO stands still at its phase, which holds each delay fixed long enough to be
  // measured.
  delay.GetLfo().SetFrequency(0.0);
  delay.GetLfo().SetPhase(0.25);
  delay.GetLfo().SetOffset(0.5);
  delay.GetLfo().SetDepth(0.75);
  Settle(delay);
  const auto arrival = [](const Signal& signal) {
    return std::max_element(signal.begin(), signal.end()) - signal.begin();
  };
  const Stereo out = Render(delay, Impulse(kRate / 5));
  // The channels swing in opposite directions around 100 ms, by 0.75 of it: 175 ms on the left and
  // 25 ms on the right.
  EXPECT_EQ(arrival(out.left), kRate * 175 / 1000);
  EXPECT_EQ(arrival(out.right), kRate * 25 / 1000);
}

TEST(PitchShift, TakesEachNewTranspositionFromAnyState) {
  // One shifter goes through them all: from rest, from a rise and from a fall.
  const struct {
    double semitones, hertz;
  } cases[] = {{12, 880}, {-12, 220}, {-24, 110}, {0, 440}, {-4.98045, 330}, {7.01955, 660}};
  FxPitchShift shifter(kRate);
  for (const auto& c : cases) {
    shifter.SetTransposition(c.semitones, 0.0);
    const Stereo out = Render(shifter, Sine(440, kRate / 5));
    EXPECT_NEAR(FinalAmplitude(out.left, c.hertz), 1.0, 0.01) << c.semitones;
    EXPECT_NEAR(FinalAmplitude(out.right, 440), 1.0, 0.01) << c.semitones;
  }
}

TEST(PitchShift, TakesUpANewDepthWithoutAClickWhetherRisingOrFalling) {
  FxPitchShift shifter(kRate);
  shifter.SetTransposition(12.0, -12.0);
  Render(shifter, Sine(400, kRate / 10));
  shifter.SetDepth(15.0);
  const Stereo out = Render(shifter, Sine(400, kRate / 2));
  EXPECT_NEAR(FinalAmplitude(out.left, 800), 1.0, 0.01);
  EXPECT_NEAR(FinalAmplitude(out.right, 200), 1.0, 0.01);
  // A clean 800 Hz sine moves by at most 0.105 per sample and a 200 Hz one by 0.026. The limits
  // leave room for crossfades but not for a click.
  EXPECT_LT(LargestStep(out.left), 0.3);
  EXPECT_LT(LargestStep(out.right), 0.06);

  // The output outlasts the input by no more than the new depth.
  const Stereo tail = Render(shifter, Signal(kRate / 10));
  for (const Signal& channel : {tail.left, tail.right}) {
    // The window starts at 16 ms, just after the depth of 15 ms has run out, and must be exactly
    // silent.
    const auto late = Window(channel, 0.016, 0.05);
    EXPECT_EQ(Dot(late, late), 0.0);
  }
}

TEST(FreqShifter, MovesASineByTheSetHertzWithTheOtherSidebandFortyDecibelsDown) {
  for (const double hertz : {100, 200, 500, 1000, 2000, 5000, 10000}) {
    FxFreqShifter shifter(kRate);
    // A negative shift swaps the sides: on the right the wanted partial lies 70 Hz below the input
    // and the unwanted one 70 Hz above.
    shifter.SetShift(30.0, -70.0);
    const Stereo out = Render(shifter, Sine(hertz, kRate / 4));
    EXPECT_NEAR(FinalAmplitude(out.left, hertz + 30), 1.0, 0.01) << hertz;
    EXPECT_LT(Decibels(FinalAmplitude(out.left, hertz - 30)), -40.0) << hertz;
    EXPECT_NEAR(FinalAmplitude(out.right, hertz - 70), 1.0, 0.01) << hertz;
    EXPECT_LT(Decibels(FinalAmplitude(out.right, hertz + 70)), -40.0) << hertz;
  }
}

TEST(Reverb, DecaysSteadilyAtAboutTheSetRate) {
  const struct { double size, seconds; } cases[] = {{0.15, 2.0}, {0.05, 1.0}, {0.15, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    FxReverb reverb(kRate);
    reverb.SetSize(c.size);
    reverb.SetDecayTime(c.seconds);
    reverb.SetDamping(500.0, 20000.0);
    Settle(reverb);
    const Stereo tail = Render(reverb, Impulse(2 * kRate));
    for (int tenth = 4; tenth < std::min(19.0, 10.0 * c.seconds); ++tenth) {
      // The decay time is that of a 60 dB fall, so each tenth of a second takes 6 / seconds dB.
      // For 2 seconds, the level at 0.5 s is 6 dB under that at 0.3 s, with a tolerance of 1.5 +
      // 0.9 dB.
      const double drop = 6.0 * (tenth - 3) / c.seconds;
      for (const Signal& channel : {tail.left, tail.right}) {
        EXPECT_NEAR(LevelAt(channel, 0.3) - LevelAt(channel, tenth / 10.0), drop,
                    1.5 + 0.15 * drop);
      }
    }
  }
}

TEST(Reverb, HasUnrelatedTailsInItsTwoChannels) {
  FxReverb reverb(kRate);
  const Stereo tail = Render(reverb, Impulse(kRate));
  const auto left = Window(tail.left, 0.3, 0.7);
  const auto right = Window(tail.right, 0.3, 0.7);
  // Dividing by both energies gives 1 for identical tails and about 0 for unrelated ones, however
  // loud they are.
  EXPECT_LT(std::abs(Dot(left, right)) / std::sqrt(Dot(left, left) * Dot(right, right)), 0.2);
}

TEST(Reverb, AnswersEitherInputInBothChannelsAfterThePreDelay) {
  FxReverb reverb(kRate);
  reverb.SetPreDelay(50.0);
  const Stereo out = Render(reverb, Signal(kRate / 10), Impulse(kRate / 10));
  const auto onset =
      std::find_if(out.left.begin(), out.left.end(), [](double x) { return x != 0; });
  // No earlier sample may differ from 0 at all, so the onset is exact: 50 ms are 2400 samples.
  EXPECT_EQ(onset - out.left.begin(), kRate / 20);
  EXPECT_EQ(out.right[kRate / 20], out.left[kRate / 20]);
}

TEST(Reverb, StaysBoundedAtItsExtremeSettings) {
  FxReverb reverb(kRate);
  reverb.SetDecayTime(1000.0);
  reverb.SetModulationDepth(100.0);
  reverb.SetPreDelay(0.0);
  for (const double size : {100.0, 0.0}) {
    reverb.SetSize(size);
    const Stereo out = Render(reverb, Sine(440, 2 * kRate));
    // The bound also catches a NaN, which is near nothing. The second size starts on the tail of
    // the first, so the change of size is tested under load.
    EXPECT_THAT(out.left, testing::Each(testing::DoubleNear(0.0, 20.0))) << size;
  }
}

TEST(Tremolo, SwingsEachChannelsGainByItsModeAndDepth) {
  const struct {
    EFxTremoloMode mode;
    double depth;
    Signal quarterCycles;
  } cases[] = {
      {EFxTremoloMode::Bipolar, 1.0, {0, 1, 0, -1}},
      {EFxTremoloMode::Bipolar, 0.25, {0.75, 1, 0.75, 0.5}},
      {EFxTremoloMode::Unipolar, 1.0, {0.5, 1, 0.5, 0}},
      {static_cast<EFxTremoloMode>(2), 1.0, {1, 1, 1, 1}},
  };
  constexpr int kQuarter = 100;
  for (const auto& c : cases) {
    FxTremolo tremolo(kRate);
    tremolo.SetMode(c.mode);
    tremolo.SetDepth(c.depth);
    // One cycle lasts 400 samples, so Settle's 28800 samples are 72 whole cycles and the LFO is
    // back at its start. A constant input of 1 makes the output the gain itself.
    tremolo.SetRate(kRate / (4.0 * kQuarter));
    tremolo.SetStereoPhase(0.25);
    Settle(tremolo);
    const Stereo out = Render(tremolo, Signal(4 * kQuarter, 1.0));
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(out.left[i * kQuarter], c.quarterCycles[i], 1e-9) << &c - cases;
      // The right channel runs a quarter cycle ahead, so it has the left one's next value.
      EXPECT_NEAR(out.right[i * kQuarter], c.quarterCycles[(i + 1) % 4], 1e-9) << &c - cases;
    }
  }
}

TEST(Tremolo, GlidesToANewStereoPhaseWhileTheLfosRunOn) {
  FxTremolo tremolo(kRate);
  FxTremolo untouched(kRate);
  const auto ones = [](double seconds) { return Signal(std::lround(seconds * kRate), 1.0); };
  for (FxTremolo* each : {&tremolo, &untouched}) {
    each->SetMode(EFxTremoloMode::Unipolar);
    each->SetDepth(1.0);
    Settle(*each);
  }
  // Settle covers three whole cycles at 5 Hz, and 0.15 seconds add three quarters of one, where
  // the gain is 0.
  const Stereo before = Render(tremolo, ones(0.15));  // To the foot of the 5 Hz swing.
  Render(untouched, ones(0.15));
  tremolo.SetStereoPhase(0.5);
  const Stereo out = Render(tremolo, ones(0.4));
  // Only the right channel may move to the new phase. The left one must match, sample for sample,
  // a tremolo that was never changed.
  EXPECT_EQ(out.left, Render(untouched, ones(0.4)).left);
  const auto largestStepAcross = [](const Signal& first, Signal second) {
    // Putting the last sample of the earlier render in front includes the seam, where a jump would
    // occur.
    second.insert(second.begin(), first.back());
    return LargestStep(second);
  };
  EXPECT_LT(largestStepAcross(before.left, out.left), 0.01);
  EXPECT_LT(largestStepAcross(before.right, out.right), 0.01);

  const auto settled = [](const Signal& signal) { return Window(signal, 0.3, 0.1); };
  Signal opposite(settled(out.left).begin(), settled(out.left).end());
  // Half a cycle apart, the unipolar gains mirror each other around 0.5, so they add up to 1.
  for (double& gain : opposite) gain = 1.0 - gain;
  EXPECT_THAT(settled(out.right), IsNear(opposite, 1e-9));
}

}  // namespace
