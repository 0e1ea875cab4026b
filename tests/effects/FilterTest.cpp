/*
 * Drives the filter blocks with impulses, sines and silence and checks the samples or gains that
 * come out. For the gains, an impulse response is taken through Through, which works in place and
 * splits the signal over two calls, and its Fourier sum at one frequency gives the response there.
 * A block passed by value is measured on a copy, while one passed by reference keeps its state for
 * the next run. Checks for exact equality compare two runs that must do the same arithmetic, or
 * look for values that must be exactly zero or clipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "effects/FxBandPassSection.h"
#include "effects/FxBandSplitter.h"
#include "effects/FxBiquadChain.h"
#include "effects/FxDcBlocker.h"
#include "effects/FxLadderFilter.h"
#include "effects/FxOnePole.h"
#include "effects/FxPhaseSplitter.h"
#include "effects/FxPhaser.h"
#include "effects/FxResonator.h"
#include "effects/FxTunedFilter.h"
#include "effects/FxTwoPoleFilter.h"
#include "tests/effects/Measure.h"

namespace {

// The response has to die away within this length, or cutting it off would bend the measured
// gains. A first-order corner at 20 Hz, the lowest set here, has a time constant of 48000 / (2 pi
// 20), about 382 samples, so 8192 samples hold over 21 of them.
constexpr int kResponseLength = 8192;
constexpr double kNyquist = kRate / 2.0;
constexpr double kHalfPower = kFxFlatQ;

template <typename Block>
Signal ResponseOf(Block block) {
  return Through(block, Impulse(kResponseLength));
}

Signal OnePoleResponse(decltype(&FxOnePole::ProcessLowPass) operation, double hertz = 100.0) {
  FxOnePole filter(kRate, hertz);
  return Through(filter, operation, Impulse(kResponseLength));
}

double Gain(const Signal& response, double hertz) { return std::abs(Transform(response, hertz)); }

// The kind is a plain int, so that tests can also pass values outside the enumeration, such as 9.
template <typename Filter>
Filter Tuned(int kind, double hertz, double q) {
  Filter filter(kRate);
  filter.SetFrequency(hertz);
  filter.SetQ(q);
  filter.SetKind(static_cast<EFxFilterKind>(kind));
  return filter;
}

// Works on the caller's filter, not on a copy, so its state and its place between two frequency
// updates carry over to the next call.
template <typename Filter>
Signal Modulated(Filter& filter, Signal signal, double hertz) {
  const Signal frequencies(signal.size(), hertz);
  filter.ProcessModulated(signal.data(), signal.data(), frequencies.data(), CountOf(signal));
  return signal;
}

TEST(Sections, HaveTheGainsTheyAreTunedTo) {
  FxResonator resonator(kRate);
  resonator.SetResonance(4000.0, 40.0, 2.0);
  FxTwoPoleFilter twoPole(kRate);
  twoPole.SetLowPass(500.0, 4.0);
  // At a quarter of the rate w is pi / 2 and its cosine 0, so a q of 1 gives a gain of 2. At 500
  // Hz the same formula turns 4 into 4.004, which is within the tolerance.
  FxTwoPoleFilter highTwoPole(kRate);  // Higher up it overshoots q: 2q / (1 + cos w).
  highTwoPole.SetLowPass(kRate / 4.0, 1.0);
  FxBandPassSection bandPass(kRate);
  bandPass.SetBand(2000.0, 3.0);
  const Signal lowPass = OnePoleResponse(&FxOnePole::ProcessLowPass);
  const Signal highPass = OnePoleResponse(&FxOnePole::ProcessHighPass);
  const Signal allPass = OnePoleResponse(&FxOnePole::ProcessAllPass);
  // Entry i of gains belongs to entry i of hertz. Many values follow from the slopes: ten times
  // above its corner a one-pole low-pass is down to 0.1 and a two-pole one to 0.01. The
  // resonator's band of 40 Hz ends 20 Hz to either side of 4000, where 2 falls to 2 / sqrt 2 =
  // 1.414.
  const struct {
    const char* name;
    Signal response;
    Signal hertz, gains;
  } cases[] = {
      {"low-pass", lowPass, {0, 100, 1000}, {1, kHalfPower, 0.1}},
      {"high-pass", highPass, {0, 100, kNyquist}, {0, kHalfPower, 1}},
      // Higher up its corner moves above the low-pass's, and then beyond half the rate.
      {"high-pass at a twentieth",
       OnePoleResponse(&FxOnePole::ProcessHighPass, kRate / 20.0),
       {kRate / 20.0, 1.49 * kRate / 20.0},
       {0.602, kHalfPower}},
      {"high-pass at a tenth",
       OnePoleResponse(&FxOnePole::ProcessHighPass, kRate / 10.0),
       {kRate / 10.0, kNyquist},
       {0.508, 0.696}},
      {"allpass", allPass, {0, 100, 10000}, {1, 1, 1}},
      {"resonator", ResponseOf(resonator), {3980, 4000, 4020}, {1.414, 2, 1.414}},
      {"two-pole", ResponseOf(twoPole), {0, 500, 5000}, {1, 4, 0.01}},
      {"high two-pole", ResponseOf(highTwoPole), {0, kRate / 4.0}, {1, 2}},
      {"band-pass", ResponseOf(bandPass), {0, 200, 2000, kNyquist}, {0, 0.1, 3, 0}},
      {"DC blocker", ResponseOf(FxDcBlocker(kRate, 20.0)), {0, 20, 1000}, {0, kHalfPower, 1}},
  };
  for (const auto& c : cases) {
    Signal gains;
    for (const double hertz : c.hertz) gains.push_back(Gain(c.response, hertz));
    EXPECT_THAT(gains, IsNear(c.gains, 0.01)) << c.name;
  }
  // An allpass has a gain of 1 at any corner, so only its phase shows where it is tuned: a lag of
  // a quarter cycle at 100 Hz.
  EXPECT_NEAR(std::arg(Transform(allPass, 100.0)), -std::numbers::pi / 2, 0.01);
}

TEST(Sections, DieAwayToZeroWithoutLingeringOnSubnormalValues) {
  const auto tailOf = [](auto block) {
    // The smallest normal double is about 2.2e-308, so a tail that starts at 1e-300 soon reaches
    // the subnormal range, and must be exactly 0 by the last sample.
    return Through(block, Impulse(kResponseLength, 1e-300)).back();
  };
  FxOnePole onePole(kRate);
  EXPECT_EQ(Through(onePole, &FxOnePole::ProcessLowPass, Impulse(kResponseLength)).back(), 0.0);
  EXPECT_EQ(Through(onePole, &FxOnePole::ProcessAllPass, Impulse(kResponseLength)).back(), 0.0);
  EXPECT_EQ(tailOf(FxTwoPoleFilter(kRate)), 0.0);
  EXPECT_EQ(tailOf(FxDcBlocker(kRate, 100.0)), 0.0);

  // A biquad flushes what it remembers, but not what it writes.
  constexpr double kSubnormal = std::numeric_limits<double>::min() / 4;
  // Each output adds the previous input and the previous output. If the tiny values were
  // remembered, the second sample would be their sum, min / 2, which is still subnormal. The zeros
  // show that they were dropped, while the first sample shows that the output itself was left
  // alone.
  FxBiquad biquad({.b0 = 1.0, .b1 = 1.0, .a1 = -1.0});
  EXPECT_EQ(Through(biquad, {kSubnormal, 0, 0}), (Signal{kSubnormal, 0, 0}));
}

TEST(TunedFilters, GiveEachKindItsResponseAndSquareItWhenCascaded) {
  // At 0 Hz, half the set frequency, the set frequency and Nyquist, with a q of 2.
  const Signal frequencies = {0, 250, 500, kNyquist};
  // The rows are low-pass, high-pass, band-pass and notch. At half the set frequency the low-pass
  // has 1 / sqrt(0.75^2 + (0.5 / q)^2) = 1.265, and at the set frequency its gain is q.
  const Signal cookbook[] = {
      {1, 1.265, 2, 0}, {0, 0.316, 2, 1}, {0, 0.632, 2, 0}, {1, 0.949, 0, 1}};
  // Here the low-pass and high-pass take q as damping, so a larger q lowers the gain at the set
  // frequency to 1 / q = 0.5. The band-pass peaks at 1, and its width and the notch's still narrow
  // as q grows.
  const Signal bilinear[] = {
      {1, 0.8, 0.5, 0}, {0, 0.2, 0.5, 1}, {0, 0.316, 1, 0}, {1, 0.949, 0, 1}};
  const auto expectGains = [&](const Signal& response, const Signal& gains, int order) {
    for (size_t i = 0; i < gains.size(); ++i) {
      EXPECT_NEAR(Gain(response, frequencies[i]), std::pow(gains[i], order), 0.002) << i;
    }
  };
  for (int kind = 0; kind < 8; ++kind) {
    SCOPED_TRACE(kind);
    // Kinds 4 to 7 repeat the responses of 0 to 3 with two sections in a row. Kind 5 is thus a
    // high-pass with 0.316 squared, about 0.1, at 250 Hz.
    const int order = kind / 4 + 1;
    expectGains(ResponseOf(Tuned<FxCookbookFilter>(kind, 500, 2)), cookbook[kind % 4], order);
    expectGains(ResponseOf(Tuned<FxBilinearFilter>(kind, 500, 2)), bilinear[kind % 4], order);
  }
}

TEST(TunedFilters, TreatAnUnknownKindAsCascadedLowPassOrAsSilence) {
  EXPECT_EQ(ResponseOf(Tuned<FxCookbookFilter>(9, 500, 2)),
            ResponseOf(Tuned<FxCookbookFilter>(4, 500, 2)));
  EXPECT_THAT(ResponseOf(Tuned<FxBilinearFilter>(9, 500, 2)), testing::Each(0.0));
}

TEST(TunedFilters, TakeAModulatingFrequencyEverySixteenSamplesAcrossCalls) {
  auto modulated = Tuned<FxCookbookFilter>(4, 500, 1);
  auto stepped = modulated;
  // Five silent samples leave no sound in the filter but use up 5 of the 16 samples between
  // updates. The next updates then fall on samples 11 and 27 of the following call, where the
  // stepped twin is retuned by hand, to 2100 and 3700 Hz. Until sample 11 both stay at 500 Hz.
  Modulated(modulated, Signal(5), 500);

  const Signal input = Sine(3000, 32);
  Signal sweep(input.size());
  Signal expected(input.size());
  for (int i = 0; i < CountOf(input); ++i) {
    sweep[i] = 1000.0 + 100.0 * i;
    if (i == 11 || i == 27) stepped.SetFrequency(sweep[i]);
    stepped.Process(&input[i], &expected[i], 1);
  }
  Signal output(input.size());
  modulated.ProcessModulated(input.data(), output.data(), sweep.data(), CountOf(input));
  EXPECT_EQ(output, expected);
}

TEST(TunedFilters, BilinearLimitsTheModulatingFrequency) {
  const struct {
    double asked, used;
  } cases[] = {{0.5, 1}, {-100, 1}, {700, 700}, {kRate, kNyquist}};
  for (const auto& c : cases) {
    // The filter starts at 500 Hz, which no case expects, so a modulating frequency that had no
    // effect would fail as well.
    auto modulated = Tuned<FxBilinearFilter>(0, 500, 1);
    auto fixed = Tuned<FxBilinearFilter>(0, c.used, 1);
    EXPECT_EQ(Modulated(modulated, Impulse(64), c.asked), Through(fixed, Impulse(64))) << c.asked;
  }
}

TEST(BiquadChain, RunsEverySectionOnACopyOfTheInput) {
  FxBiquadChain chain(3);
  chain.SetCoefficients(0, {.b0 = 1.0, .b1 = 1.0});
  chain.SetCoefficients(2, {.b0 = 2.0, .a1 = -0.5});
  // Index 3 is past the last of the three sections. Were it not ignored, a b0 of 0 could silence
  // the chain.
  chain.SetCoefficients(3, {.b0 = 0.0});
  const Signal input = Impulse(4);
  Signal output(4, 9.0);
  chain.Process(input.data(), output.data(), -1);
  EXPECT_THAT(output, testing::Each(9.0));
  chain.Process(input.data(), output.data(), 4);
  // Section 0 turns the impulse into 1, 1, 0, 0. Section 1, never set, passes it on, and section 2
  // doubles it and adds half of its own last output: 2, then 2 + 1 = 3, then 1.5 and 0.75.
  EXPECT_THAT(output, IsNear({2, 3, 1.5, 0.75}));
}

TEST(BandSplitter, MakesTwoBandsWhoseSumIsFlat) {
  FxBandSplitter splitter(kRate);
  splitter.SetCrossover(2000.0);
  Signal low = Impulse(kResponseLength);
  Signal high(kResponseLength);
  splitter.Process(low.data(), low.data(), high.data(), kResponseLength);
  EXPECT_NEAR(Gain(low, 0), 1.0, 1e-9);
  EXPECT_NEAR(Gain(high, 2000), 0.5, 1e-9);
  for (const double hertz : {100, 2000, 15000}) {
    // The bands are added as complex numbers, so they must also agree in phase. At the crossover
    // two halves make 1 only when they point the same way.
    EXPECT_NEAR(std::abs(Transform(low, hertz) + Transform(high, hertz)), 1.0, 1e-9) << hertz;
  }
}

TEST(Phaser, LagsAQuarterCycleForEachActiveStageAtTheModulatingFrequency) {
  // The stages do not correct for the warping of frequencies, so a setting of 3000 Hz puts the
  // quarter-cycle lag at about 1900 Hz.
  const double corner = std::atan(3000.0 / kNyquist) * kRate / std::numbers::pi;
  const struct {
    uint16_t active;
    std::complex<double> response;
  } cases[] = {{0, 1}, {1, {0, -1}}, {2, -1}, {3, {0, 1}}, {9, 1}};
  for (const auto& c : cases) {
    FxPhaser phaser(kRate, 4);
    phaser.SetActiveStages(c.active);
    Signal signal = Impulse(1024);
    // The frequencies come second and the output third here, unlike in the tuned filters.
    phaser.ProcessModulated(signal.data(), Signal(1024, 3000.0).data(), signal.data(), 1024);
    EXPECT_LT(std::abs(Transform(signal, corner) - c.response), 1e-9) << c.active;
  }
}

TEST(Phaser, FeedsItsLastOutputBack) {
  FxPhaser phaser(kRate, 1);
  phaser.SetFrequency(kNyquist);  // The stage is then a delay of one sample.
  phaser.SetFeedback(0.5);
  // The fed-back output is one sample old and the stage delays it by another, so the impulse
  // returns every two samples at half its height.
  EXPECT_THAT(Through(phaser, Impulse(6)), IsNear({0, 1, 0, 0.5, 0, 0.25}));
}

TEST(LadderFilter, HasItsStatedGainsForSmallSignals) {
  // The ladder is not linear, so its gain is only well defined for a small signal. The response is
  // divided by this level again below.
  constexpr double kLevel = 0.01;
  const struct {
    EFxLadderMode mode;
    double resonance, hertz, gain;
  } cases[] = {
      {EFxLadderMode::LowPass, 0, 0, 4},         {EFxLadderMode::LowPass, 0, 500, 1},
      {EFxLadderMode::LowPass, 0.25, 0, 2},      {EFxLadderMode::HighPass, 0.75, 0, 0},
      {EFxLadderMode::HighPass, 0.75, 10000, 1}, {EFxLadderMode::BandPass, 0, 0, 1},
      {EFxLadderMode::BandPass, 0, 10000, 0},
  };
  for (const auto& c : cases) {
    FxLadderFilter ladder(kRate);
    ladder.SetCutoff(500.0);
    ladder.SetMode(c.mode);
    ladder.SetResonance(c.resonance);
    const Signal response = Through(ladder, Impulse(kResponseLength, kLevel));
    EXPECT_NEAR(Gain(response, c.hertz) / kLevel, c.gain, 0.001) << &c - cases;
  }
}

TEST(LadderFilter, ClipsItsLowPassAndWritesNothingInAnUnknownMode) {
  FxLadderFilter ladder(kRate);
  ladder.SetResonance(2.0);
  const Signal loud = Sine(100, 2000, 50.0);
  const Signal output = Through(ladder, loud);
  EXPECT_EQ(*std::max_element(output.begin(), output.end()), 0.95);
  EXPECT_EQ(*std::min_element(output.begin(), output.end()), -0.95);

  ladder.SetMode(static_cast<EFxLadderMode>(3));
  // Through works in place, so a block that writes nothing returns its input.
  EXPECT_EQ(Through(ladder, loud), loud);
}

TEST(PhaseSplitter, KeepsItsOutputsNinetyDegreesApartOverTheAudioBand) {
  for (const int rate : {44100, 96000}) {
    Signal a = Impulse(rate / 2);
    Signal b(a.size());
    // The input buffer is also the first output, so each sample has to be read before it is
    // overwritten.
    FxPhaseSplitter(rate).Process(a.data(), a.data(), b.data(), CountOf(a));
    for (const double hertz : {20, 35, 100, 440, 1000, 3000, 10000, 16000, 19800}) {
      const std::complex<double> ratio = Transform(a, hertz, rate) / Transform(b, hertz, rate);
      EXPECT_NEAR(std::arg(ratio) * 180.0 / std::numbers::pi, 90.0, 0.6) << rate << ' ' << hertz;
      EXPECT_NEAR(std::abs(ratio), 1.0, 1e-4) << rate << ' ' << hertz;
    }
  }
}

}  // namespace
