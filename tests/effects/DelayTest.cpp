/*
 * Feeds impulses and a parabola through the delay lines and compares the echoes with values worked
 * out by hand. An impulse shows the time, the level and the interpolation of each echo directly.
 * Feedback is set before the samples run, the delay mostly goes in with each sample, and Clear
 * empties a line between two measurements on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "effects/FxAllpassDelay.h"
#include "effects/FxCubicDelay.h"
#include "tests/effects/Measure.h"

namespace {

// Runs a signal through the line, with the delay passed on each tick if one is given. The line
// keeps its contents, so a later call continues from them.
template <typename Line, typename... Delay>
Signal Ticked(Line& line, Signal signal, Delay... delay) {
  for (double& sample : signal) sample = line.Tick(sample, delay...);
  return signal;
}

TEST(CubicDelay, DelaysByTheTimeAskedWithinItsLimits) {
  // The delay is limited to 2.5 samples at the low end and, for a line made for 60 samples, to 64
  // at the high end. The second field scales the unit: 2.6 units of 4 samples are 10.4.
  const struct {
    double samplesPerUnit, asked, samples;
  } cases[] = {{1, 7, 7},     {1, 7.3, 7.3},  {1, 0, 2.5},
               {1, 1000, 64}, {4, 2.6, 10.4}, {1, 59.5, 59.5}};
  // The cubic read reproduces a parabola exactly; a linear one would not.
  const auto parabola = [](double time) { return time * time; };
  for (const auto& c : cases) {
    FxCubicDelay line(60.0 / c.samplesPerUnit, c.samplesPerUnit);
    for (int i = 0; i < 200; ++i) {
      const double out = line.Tick(parabola(i), c.asked);
      // The longest delay is 64 samples, and before that the line still returns its initial
      // contents.
      if (i < 70) continue;
      ASSERT_NEAR(out, parabola(i - c.samples), 1e-8) << c.asked << " at " << i;
    }
  }
}

TEST(CubicDelay, CanAlsoBeReadLinearlyOrAtWholeSamples) {
  FxCubicDelay linear(8);
  FxCubicDelay whole(8);
  linear.SetDelay(1.25);
  Signal fromLinear;
  Signal fromWhole;
  for (const double sample : Impulse(5)) {
    fromLinear.push_back(linear.TickLinear(sample));
    fromWhole.push_back(whole.TickWhole(sample, 3.25));
  }
  // A delay of 1.25 puts three quarters of the impulse at sample 1 and one quarter at sample 2.
  EXPECT_THAT(fromLinear, IsNear({0, 0.75, 0.25, 0, 0}));
  // Read at whole samples, 3.25 comes out at 4.
  EXPECT_THAT(fromWhole, IsNear({0, 0, 0, 0, 1}));
}

TEST(CubicDelay, RepeatsByItsFeedbackAndStoresNoSubnormalValue) {
  FxCubicDelay line(8);
  line.SetFeedback(-0.5);
  // Each pass multiplies by -0.5, so the echoes at 3, 6 and 9 are 1, -0.5 and 0.25.
  EXPECT_THAT(Ticked(line, Impulse(10), 3.0), IsNear({0, 0, 0, 1, 0, 0, -0.5, 0, 0, 0.25}));
  line.Clear();
  EXPECT_THAT(Ticked(line, Impulse(10, std::numeric_limits<double>::denorm_min()), 3.0),
              testing::Each(0.0));
}

TEST(SmoothedCubicDelay, GlidesToANewFeedback) {
  constexpr int kTimeConstant = kRate / 100;
  FxSmoothedCubicDelay line(kRate, kTimeConstant);
  line.SetFeedback(0.5);
  const Signal echoes = Ticked(line, Impulse(10 * kTimeConstant), kTimeConstant);
  const auto echo = [&](int number) { return echoes[number * kTimeConstant]; };
  // One time constant after the start the feedback has covered 1 - 1/e, or 0.632, of its way to
  // 0.5, and this is when the first echo is fed back.
  EXPECT_NEAR(echo(2) / echo(1), 0.5 * 0.632, 0.001);
  EXPECT_NEAR(echo(9) / echo(8), 0.5, 0.001);
}

TEST(AllpassDelays, GiveAnAllpassTrainOfEchoes) {
  // With a feedback g of 0.5 the impulse passes at -g, the first echo has 1 - g*g = 0.75, and each
  // later one is g times the last.
  const Signal train = {-0.5, 0, 0, 0.75, 0, 0, 0.375, 0, 0, 0.1875};
  // A length of 2.5 is rounded up to 3 samples, which the spacing of the train shows.
  FxAllpassDiffuser diffuser(2.5);
  diffuser.SetFeedback(0.5);
  EXPECT_THAT(Ticked(diffuser, Impulse(10)), IsNear(train));

  FxAllpassDelay moving(5);
  moving.SetFeedback(0.5);
  EXPECT_THAT(Ticked(moving, Impulse(10), 3.0), IsNear(train));
  moving.Clear();
  // The echo of 0.75 is split between samples 2 and 3 in the ratio 3 to 1.
  EXPECT_THAT(Ticked(moving, Impulse(4), 2.25), IsNear({-0.5, 0, 0.75 * 0.75, 0.75 * 0.25}));
}

TEST(AllpassDelays, WrapADelayOfAnySizeAtOnce) {
  FxAllpassDelay line(5);
  // Without feedback the line is a plain delay, so the impulse shows the wrapped delay by its
  // place.
  line.SetFeedback(0.0);
  for (const double turns : {-1e14, 1e14}) {
    line.Clear();
    // Whole turns of the line's length must drop out and leave 2 samples. Taking them off one by
    // one would need 1e14 rounds for each sample.
    EXPECT_THAT(Ticked(line, Impulse(4), 2.0 + turns * line.GetLength()), IsNear({0, 0, 1, 0}));
  }
}

}  // namespace
