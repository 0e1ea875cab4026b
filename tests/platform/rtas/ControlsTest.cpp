/*
 * Pins down how the controls map their own ranges onto the host's 32-bit control values and back,
 * and how they shorten a value to text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/rtas/CPluginControl_Continuous.h"
#include "platform/rtas/CPluginControl_Discrete.h"

namespace {

CPluginControl_Linear Linear(double minimum, double maximum, double step) {
  return {0, "Level", minimum, maximum, step, minimum, true, kStandardNumberDisplay, 1};
}

TEST(RTASControls, SpreadTheirRangeOverAllOfInt32AndClampWhatLiesOutside) {
  const CPluginControl_Linear level = Linear(-80, 6, 0.1);
  // -58.5 lies a quarter of the way up, 21.5 / 86, and a quarter of 2^32 - 1 above INT_MIN rounds
  // to INT_MIN / 2. NAN must land on the minimum.
  const struct {
    double value;
    int expected;
  } cases[] = {{-80, INT_MIN}, {6, INT_MAX},        {-58.5, INT_MIN / 2}, {-1e300, INT_MIN},
               {7, INT_MAX},   {INFINITY, INT_MAX}, {NAN, INT_MIN}};
  for (const auto& c : cases) {
    EXPECT_EQ(level.ContinuousToControlValue(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(level.ControlValueToContinuous(INT_MIN), -80);
  EXPECT_EQ(level.ControlValueToContinuous(INT_MAX), 6);
  // -7.0821 is no multiple of the 0.1 step, so the conversion must not snap to steps; one control
  // value spans about 2e-8 here.
  EXPECT_NEAR(level.ControlValueToContinuous(level.ContinuousToControlValue(-7.0821)), -7.0821,
              1e-7);
}

TEST(RTASControls, GiveEveryWholeNumberBackAndSwitchOnAboveZero) {
  const CPluginControl_Discrete count(0, "Count", -3, 12, 5, true);
  EXPECT_EQ(count.GetDiscrete(), 5);
  // Both ends count: 12 - (-3) + 1 = 16.
  EXPECT_EQ(count.GetStepCount(), 16);
  for (int i = -3; i <= 12; ++i) {
    EXPECT_EQ(count.ControlValueToDiscrete(count.DiscreteToControlValue(i)), i);
  }

  const CPluginControl_OnOff toggle(0, "Switch", false, true);
  // 0 is the middle of the int32 range and still reads as off.
  EXPECT_EQ(toggle.FormatValue(0, 8), "Off");
  EXPECT_EQ(toggle.FormatValue(1, 8), "On");
}

TEST(RTASControls, ShortenNumbersToTheRoomThatTheHostHas) {
  const CPluginControl_Linear pitch = Linear(-10, 20000, 0.01);
  // 12340 takes five characters, so a room of four gives "12k" and a room of two gives nothing.
  const struct {
    double value;
    size_t room;
    const char* expected;
  } cases[] = {{440.257, 8, "440.26"}, {440.257, 5, "440.3"}, {440.257, 3, "440"},
               {12340, 4, "12k"},      {12340, 2, ""},        {-0.001, 8, "0.00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(pitch.FormatValue(pitch.ContinuousToControlValue(c.value), c.room), c.expected);
  }
}

}  // namespace
