/*
 * Feeds short hand-made signals to the waveshaper, the bit crusher and the octave divider and
 * compares the output with tables, a formula or measured partials. Through works in place over two
 * calls, so held samples and counters must also survive the split.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "effects/FxBitCrusher.h"
#include "effects/FxSubOctave.h"
#include "effects/FxWaveshaper.h"
#include "tests/effects/Measure.h"

namespace {

Signal Shaped(EFxCurve curve, const Signal& input, double drive, double gain = 1.0) {
  FxWaveshaper shaper;
  shaper.SetCurve(curve);
  shaper.SetDrive(drive);
  shaper.SetOutputGain(gain);
  return Through(shaper, input);
}

TEST(Waveshaper, FollowsEachCurve) {
  // Driven, these are -2, -0.5, 0, 0.5 and 2.
  const Signal input = {-1, -0.25, 0, 0.25, 1};
  // A value that names no curve returns the input itself, not even driven: 1 stays 1 and does not
  // become 2.
  const struct {
    EFxCurve curve;
    Signal output;
  } cases[] = {
      {EFxCurve::HardClip, {-0.9999, -0.49995, 0, 0.49995, 0.9999}},
      {EFxCurve::SoftClip, {-0.749963, -0.249988, 0, 0.249988, 0.749963}},
      {EFxCurve::Squared, {0.124438, -0.875063, -1, -0.875063, 0.124438}},
      {EFxCurve::Cubed, {-0.421833, -0.015623, 0, 0.015623, 0.421833}},
      {EFxCurve::GentleFold, {-0.79996, -0.79996, 0, 0.79996, 0.79996}},
      {EFxCurve::SteepFold, {-0.000037, -0.599991, 0, 0.599991, 0.000037}},
      {EFxCurve::FullWaveRectifier, {0.99995, 0, -0.99995, 0, 0.99995}},
      {EFxCurve::HalfWaveRectifier, {-0.99995, -0.99995, -0.99995, 0, 0.99995}},
      {EFxCurve::Pulses, {-0.9999, 0, -0.9999, 0.9999, 0}},
      {EFxCurve::Sigmoid, {-0.894427, -0.447251, 0, 0.447251, 0.894427}},
      {EFxCurve::PositiveClip, {0, 0, 0, 0.5, 0.9999}},
      {EFxCurve::Sign, {-1, -1, -1, 1, 1}},
      {static_cast<EFxCurve>(13), input},
      {static_cast<EFxCurve>(-1), input},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Shaped(c.curve, input, 2.0), IsNear(c.output, 2e-6)) << static_cast<int>(c.curve);
  }
  // The output gain acts after the curve. Before it, Sign would hide the gain and still give 1 and
  // -1.
  EXPECT_THAT(Shaped(EFxCurve::Sign, {1, -1}, 1.0, 0.25), IsNear({0.25, -0.25}));
}

TEST(Waveshaper, AsymmetricCurveMatchesItsPlainFormAndStaysFiniteBeyondIt) {
  Signal input;
  Signal plain;
  // The plain form holds to about 1030, where e^u overflows.
  for (int step = -2754; step <= 2754; ++step) {
    const double value = 0.37 * step;
    const double u = 0.686306 * value;
    const double steepness = std::exp(-0.75 * std::sqrt(std::abs(u))) + 1.0;
    input.push_back(value);
    plain.push_back((std::exp(u) - std::exp(-steepness * u)) / (std::exp(-u) + std::exp(u)));
  }
  EXPECT_EQ(Shaped(EFxCurve::Asymmetric, input, 1.0), plain);

  constexpr double kLargest = std::numeric_limits<double>::max();
  // Driven by 10, the largest double overflows to infinity, and the curve must still settle at 1
  // or -1 and not at a NaN.
  EXPECT_THAT(Shaped(EFxCurve::Asymmetric, {2000, -2000, kLargest, -kLargest}, 10.0),
              IsNear({1, -1, 1, -1}));
}

TEST(BitCrusher, HoldsValuesRoundedDownAtTheReducedRate) {
  FxBitCrusher crusher(kRate);
  crusher.SetBits(3);
  // Three bits give steps of 0.25. Rounding goes down, not towards zero, so -0.3 becomes -0.5.
  EXPECT_THAT(Through(crusher, {0.3, -0.3}), IsNear({0.25, -0.5}));
  // Each sample now advances the hold by 0.375, and a new value is taken whenever the sum reaches
  // 1: at samples 2, 5 and 7. Samples 0 and 1 still hold the -0.5 of the previous run.
  crusher.SetRate(kRate * 0.375);
  EXPECT_THAT(Through(crusher, {1, 1, 0.3, 1, 1, 0.6, 1, 0.8}),
              IsNear({-0.5, -0.5, 0.25, 0.25, 0.25, 0.5, 0.5, 0.75}));
}

TEST(SubOctave, DividesTheInputsPeriodByItsCounts) {
  // A count of n lasts 2n - 1 half cycles of the input, and the opening low part two more. Counts
  // of 2 and 2 thus give five low, then three high and three low by turns: 6 half cycles, or three
  // input periods.
  const struct {
    int32_t low, high;
    const char* halfCycles;
  } cases[] = {
      {1, 1, "---+-+-+-+-+-+-+"},
      {1, 2, "---+++-+++-+++-+"},
      {2, 2, "-----+++---+++--"},
      {3, 1, "-------+-----+--"},
  };
  for (const auto& c : cases) {
    FxSubOctave divider(kRate);
    divider.SetCounts(c.low, c.high);
    std::string signs;
    for (int i = 0; i < 16; ++i) {
      // The zero in each half cycle must not count as a crossing.
      const double level = i % 2 == 0 ? 0.1 : -0.1;
      const Signal square = Through(divider, {level, 0, level});
      // The output follows the input's level, so it is near 0 here, and its sign is read from the
      // third sample.
      EXPECT_NEAR(square[1], 0.0, 0.02);
      signs += square[2] > 0 ? '+' : '-';
    }
    EXPECT_EQ(signs, c.halfCycles);
  }
}

TEST(SubOctave, StartsAnOctaveDownWithNoOffset) {
  FxSubOctave divider(kRate);

  const Signal output = Through(divider, Sine(400, kRate / 2));
  EXPECT_NEAR(FinalAmplitude(output, 200), 0.9, 0.02);
  EXPECT_LT(FinalAmplitude(output, 0), 0.001);
}

}  // namespace
