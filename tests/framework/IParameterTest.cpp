/*
 * Checks how a parameter converts between its real value, the 0 to 1 scale and the text shown to
 * the user. The same input can give different results on different paths: applying a value rounds
 * it, displaying truncates it, and the limits are enforced in one direction or in both. The
 * expectations record these differences, so a change to one path should not be carried over to
 * another unnoticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/IParameter.h"

namespace {

std::string Display(const IParameter& parameter, double value, bool isNormalized = false,
                    bool useValueTexts = true) {
  char text[IParameter::kTextSize];
  parameter.FormatForDisplay(value, isNormalized, text, useValueTexts);
  return text;
}

TEST(IParameter, RoundsSteppedKindsAndCapsOnlyAtTheTop) {
  IParameter parameter;
  parameter.SetupInt("Count", 0, 0, 10);
  // 0.44 * 10 = 4.4 becomes 4 and 4.6 becomes 5. Nothing limits the lower end, so -0.1 yields -1,
  // whereas not-a-number ends at the maximum.
  for (const auto& [normalized, expected] :
       {std::pair{0.44, 4}, {0.46, 5}, {1.2, 10}, {-0.1, -1}, {NAN, 10}}) {
    parameter.ApplyNormalized(normalized);
    EXPECT_EQ(parameter.GetValue(), expected) << normalized;
  }
}

TEST(IParameter, ConvertsThroughItsShape) {
  IParameter parameter;
  parameter.SetupDouble("Size", 0, 0, 100, 10, "", "", 2);
  // A shape of 0 is ignored and 2 stays in force: 0.5 squared times 100 is 25.
  parameter.SetCurveShape(0);
  parameter.ApplyNormalized(0.5);
  EXPECT_EQ(parameter.GetValue(), 25);
  EXPECT_EQ(parameter.CurrentNormalized(), 0.5);
  EXPECT_EQ(parameter.NormalizeValue(150), 1);
  EXPECT_EQ(parameter.NormalizeValue(-1), 0);
}

TEST(IParameter, TakesItsPrecisionAndLeastRangeFromTheStep) {
  // The precision is the number of decimals the step needs, up to 6. Minimum and maximum are both
  // 0 here, so the maximum is moved up by one step to keep the range from being empty.
  for (const auto& [step, precision] : {std::pair{1.0, 0}, {0.25, 2}, {0.0001, 4}, {1e-7, 6}}) {
    IParameter parameter;
    parameter.SetupDouble("Size", 0, 0, 0, step);
    EXPECT_EQ(parameter.GetDisplayPrecision(), precision);
    EXPECT_EQ(parameter.GetMaximum(), step);
  }
}

TEST(IParameter, ShowsAValueTextInPlaceOfNumberAndUnit) {
  IParameter level;
  level.SetupDouble("Level", -80, -80, 6, 0.01, "dB");
  level.AddValueText(-80, "mute");
  // Two texts share one value: the first is the one displayed, but both can be looked up, with
  // case mattering.
  level.AddValueText(-80, "silent");
  EXPECT_EQ(Display(level, -80), "mute");
  EXPECT_EQ(Display(level, -80, false, false), "-80.00");
  EXPECT_STREQ(level.GetUnitLabel(), "");

  level.SetValue(-6);
  EXPECT_STREQ(level.GetUnitLabel(), "dB");
  // 10 to the power of -6 / 20 is about 0.501187.
  EXPECT_NEAR(level.DecibelsToGain(), 0.501187, 1e-6);
  level.SetNegateDisplay(true);
  EXPECT_EQ(Display(level, 3.14159), "-3.14");

  int value = 0;
  EXPECT_FALSE(level.FindValueForText("Mute", value));
  EXPECT_TRUE(level.FindValueForText("silent", value));
  EXPECT_EQ(value, -80);
}

TEST(IParameter, DisplayTruncatesWhereApplyingRounds) {
  IParameter toggle;
  toggle.SetupBool("A name far longer than thirty-one characters", false);
  EXPECT_EQ(toggle.GetKind(), EParamKind::Bool);
  EXPECT_STREQ(toggle.GetName(), "A name far longer than thirty-o");
  // 0.99 is cut to 0 for display, although applying it would round to 1.
  EXPECT_EQ(Display(toggle, 0.99, true), "off");
  EXPECT_EQ(Display(toggle, 1, true), "on");
  EXPECT_EQ(Display(toggle, 1, false, false), "1");
  // A value too large for an int is shown as the greatest int.
  EXPECT_EQ(Display(toggle, 1e300), "2147483647");
}

}  // namespace
