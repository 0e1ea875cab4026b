/*
 * Tests the small blocks that control the effects: ramps, smoothers, fades, oscillators, the
 * crossing detector and its event list. Most run at a rate of 1000, so that times in milliseconds
 * read as sample counts and expected values can be written out by hand. Inputs are changed midway
 * or cut into blocks, because the state carried from one call to the next is what these blocks can
 * get wrong.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "effects/FxCrossingDetector.h"
#include "effects/FxFadeRamp.h"
#include "effects/FxPitch.h"
#include "effects/FxQuadratureOsc.h"
#include "effects/FxRamp.h"
#include "effects/FxSlewLimiter.h"
#include "effects/FxSmoother.h"
#include "effects/FxStereoLfo.h"
#include "tests/effects/Measure.h"

namespace {

using Events = std::vector<FxCrossingEvent>;

constexpr auto kRising = EFxCrossingKind::Rising;
constexpr auto kFalling = EFxCrossingKind::Falling;
// At this rate a millisecond is a sample.
constexpr double kSlowRate = 1000.0;

// Takes events until the list has none left, so a second call returns nothing unless more were
// inserted.
Events Drain(FxEventList& list) {
  Events events;
  while (const auto event = list.Take()) events.push_back(*event);
  return events;
}

TEST(Ramp, RunsStraightToEachTargetFromWhereItIs) {
  const struct {
    int32_t steps;
    Signal targets, values;
  } cases[] = {
      {4, {1, 1, 1, 1, 1}, {0.25, 0.5, 0.75, 1, 1}},
      {4, {1, 1, 0, 0, 0, 0, 0}, {0.25, 0.5, 0.375, 0.25, 0.125, 0, 0}},
      {1, {1, -2}, {1, -2}},
      {0, {1, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    FxRamp ramp(c.steps);
    Signal values;
    for (const double target : c.targets) values.push_back(ramp.Next(target));
    EXPECT_EQ(values, c.values);
  }

  FxRamp tenths(10);
  for (int i = 0; i < 9; ++i) tenths.Next(1.0);
  // Ten additions of 0.1 give 0.9999999999999999, so the last step must land on the target itself.
  EXPECT_EQ(tenths.Next(1.0), 1.0) << "ten tenths do not add up to 1";
}

TEST(Smoother, FollowsWithItsTimeConstantAndEndsOnZero) {
  FxSmoother smoother(kSlowRate, 1.0);
  smoother.SetTime(5.0);
  const Signal decay = Through(smoother, Signal(4000));
  // The time constant is five samples, and index 4 is the fifth output.
  EXPECT_NEAR(decay[4], std::exp(-1.0), 1e-12);
  // A plain recursive decay would stall at the smallest subnormal number, which rounds back to
  // itself when multiplied.
  EXPECT_EQ(decay.back(), 0.0);
  smoother.SetTime(0.0);
  EXPECT_EQ(smoother.Next(3.0), 3.0);
}

TEST(SlewLimiter, RisesAndFallsAtSeparateSpeeds) {
  FxSlewLimiter limiter(kSlowRate);
  limiter.SetTimes(2.0, 4.0);
  // Each sample covers a share of the remaining distance, 1/2 upwards and 1/4 downwards: 0, 0.5,
  // 0.75, then from 0.75 a quarter of the way to -0.25, which is 0.5.
  EXPECT_THAT(Through(limiter, {1, 1, -0.25, 0.5}), IsNear({0.5, 0.75, 0.5, 0.5}));
  // Times shorter than one sample reach the target at once.
  limiter.SetTimes(0.5, 0.0);
  EXPECT_THAT(Through(limiter, {1, -1}), IsNear({1, -1}));
  // A NaN is neither above nor below, so it is passed over.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THAT(Through(limiter, {kNaN, kNaN, 0.5}), IsNear({-1, -1, 0.5}));
}

TEST(FadeRamp, StopsAtSilenceAndAtFullLevel) {
  FxFadeRamp fade(kSlowRate);
  const auto gains = [&fade] {
    Signal ones(7, 1.0);
    fade.ApplyMono(ones.data(), CountOf(ones));
    return ones;
  };
  fade.FadeOut(4.0);
  // The first sample is played at the current gain, and the step of 0.25 comes after it.
  EXPECT_THAT(gains(), IsNear({1, 0.75, 0.5, 0.25, 0, 0, 0}));
  fade.FadeIn(2.5);
  // The step is 0.4, so 0.8 would go on to 1.2 and is held at 1.
  EXPECT_THAT(gains(), IsNear({0, 0.4, 0.8, 1, 1, 1, 1}));
}

TEST(FadeRamp, FadesOutWhereverAFadeInHasGot) {
  // The fade-in's gains are 0, 0.25, 0.5, 0.75 and 1; its fifth step takes it past 1.
  const struct {
    int32_t fadedIn;
    // A fade-out has the same slope from anywhere: from 0.5 it takes two samples, not four. After
    // five samples it must start from 1, not from beyond it.
    Signal gains;
  } cases[] = {{2, {0.5, 0.25, 0, 0}}, {5, {1, 0.75, 0.5, 0.25}}, {6, {1, 0.75, 0.5, 0.25}}};
  for (const auto& c : cases) {
    FxFadeRamp fade(kSlowRate);
    fade.SetGain(0.0);
    fade.FadeIn(4.0);
    Signal ones(c.fadedIn + c.gains.size(), 1.0);
    fade.ApplyMono(ones.data(), c.fadedIn);
    fade.FadeOut(4.0);
    fade.ApplyMono(&ones[c.fadedIn], CountOf(c.gains));
    EXPECT_THAT(Signal(ones.begin() + c.fadedIn, ones.end()), IsNear(c.gains)) << c.fadedIn;
  }
}

TEST(FadeRamp, TurnsADipAtOnceOrWithTheNextBlock) {
  const struct {
    decltype(&FxFadeRamp::ApplyStereo) apply;
    Signal gains;
  } cases[] = {
      {&FxFadeRamp::ApplyStereo, {1, 0.6, 0.2, 0, 0.5, 1, 1, 1, 1, 1}},
      {&FxFadeRamp::ApplyStereoOnce, {1, 0.6, 0.2, 0, 0, 0, 0, 0.5, 1, 1}},
  };
  for (const auto& c : cases) {
    FxFadeRamp fade(kSlowRate);
    fade.Dip(2.5, 2.0);
    Signal left(10, 1.0);
    Signal right = left;
    (fade.*c.apply)({left.data(), right.data()}, 6);
    (fade.*c.apply)({&left[6], &right[6]}, 4);
    EXPECT_THAT(left, IsNear(c.gains));
    EXPECT_EQ(right, left);
  }
}

TEST(NoteToFrequency, FollowsEqualTemperamentWithinTheMidiRange) {
  for (int quarter = 0; quarter <= 4 * 127; ++quarter) {
    const double note = quarter / 4.0;
    ASSERT_NEAR(NoteToFrequency(note) / (440.0 * std::exp2((note - 69) / 12)), 1.0, 2e-6) << note;
  }
  // Exact, unlike the other notes, which may be off by two millionths.
  EXPECT_EQ(NoteToFrequency(69), 440.0);
  EXPECT_EQ(NoteToFrequency(-5), NoteToFrequency(0));
  EXPECT_EQ(NoteToFrequency(200), NoteToFrequency(127));
  EXPECT_TRUE(std::isnan(NoteToFrequency(std::numeric_limits<double>::quiet_NaN())));
}

TEST(QuadratureOsc, GivesSineAndCosineHoweverManyCyclesHavePassed) {
  // The extra cycles of each step would soon leave an unwrapped phase no bits for its fraction.
  constexpr double kStep = 1.0 / 1024;
  // With a sample rate of 1 the frequency is in cycles per sample. Adding 2^40 whole cycles must
  // change nothing, and the sum still fits a double exactly.
  for (const double increment : {kStep, -kStep, kStep + 0x1p40}) {
    FxQuadratureOsc osc(1.0);
    osc.SetFrequency(increment);
    for (int i = 0; i < 3000; ++i) {
      std::array<double, 2> out{};
      osc.Next(out);
      const double angle = 2.0 * std::numbers::pi * std::copysign(kStep, increment) * i;
      ASSERT_THAT(out, IsNear({std::sin(angle), std::cos(angle)}, 1e-5)) << increment << ' ' << i;
    }
  }
}

TEST(StereoLfo, EasesIntoItsDepthAndOffsetAndStandsStillWhenDisabled) {
  FxStereoLfo lfo(kRate);
  lfo.SetDepth(0.5);
  double left = 9.0;
  double right = 9.0;
  lfo.SetEnabled(false);
  for (int i = 0; i < kRate / 4; ++i) lfo.Next(left, right);
  // A disabled LFO leaves its outputs untouched, so the 9s stay.
  EXPECT_THAT((Signal{left, right}), IsNear({9, 9}));

  lfo.SetEnabled(true);
  lfo.Next(left, right);
  // The depth grows from nothing, so the right side does not jump to its offset.
  EXPECT_THAT((Signal{left, right}), IsNear({0, 0}, 0.01));
  for (int i = 0; i < kRate / 2; ++i) lfo.Next(left, right);
  // The right side is a quarter of a cycle from the left: it is at its full negative depth while
  // the left crosses 0.
  EXPECT_THAT((Signal{left, right}), IsNear({0, -0.5}, 0.01));
}

TEST(CrossingDetector, RecordsCrossingsByTheirPlaceInEachBlock) {
  FxCrossingDetector detector(0.5);
  FxEventList list;
  const auto detect = [&](const Signal& signal) {
    detector.Process(signal.data(), list, CountOf(signal));
    return Drain(list);
  };
  EXPECT_EQ(detect({0, 0.6, 0.6, 0.2, 0.7}), (Events{{1, kRising}, {3, kFalling}, {4, kRising}}));
  // The detector remembers that the last block ended above the threshold, so there is no rise at
  // 0.8. A value equal to the threshold counts as below it, and indices start from 0 again.
  EXPECT_EQ(detect({0.8, 0.5, 0.4}), (Events{{1, kFalling}}));
  detector.SetThreshold(0.0);
  EXPECT_EQ(detect({0.4, 0.4, 0.3}), (Events{{2, kRising}}));
}

TEST(EventList, SortsByIndexThenByArrivalAndNeverBehindTheReader) {
  FxEventList list;
  for (const auto& event : Events{{5, kFalling}, {3}, {5, kRising}, {1}, {3, kFalling}}) {
    list.InsertSorted(event);
  }
  EXPECT_EQ(list.Take(), FxCrossingEvent{1});
  // Index 0 is lower than the 1 already taken, yet the event must come out next and not be lost
  // behind the reading position.
  list.InsertSorted({0});
  EXPECT_EQ(Drain(list), (Events{{0}, {3}, {3, kFalling}, {5, kFalling}, {5, kRising}}));
}

TEST(EventList, ReusesConsumedRoomBeforeItGrowsOrDrops) {
  const struct {
    int32_t granularity, capacity;
    Events kept;
  } cases[] = {{2, 4, {{1}, {2}, {3}, {4}}}, {0, 3, {{1}, {2}, {3}}}};
  for (const auto& c : cases) {
    // With a granularity of 2 a full list of 3 grows to 4, the next multiple. With 0 it may not
    // grow, so the event at 4 is dropped.
    FxEventList list(3, c.granularity);
    list.InsertSorted({9});
    list.Clear();
    for (const int32_t index : {0, 1, 3}) list.InsertSorted({index});
    list.Take();
    // Fits in the room of the event just taken, and must still be sorted in before 3.
    list.InsertSorted({2});
    EXPECT_EQ(list.GetCapacity(), 3);
    list.InsertSorted({4});
    EXPECT_EQ(list.GetCapacity(), c.capacity);
    EXPECT_EQ(Drain(list), c.kept);
  }
}

}  // namespace
