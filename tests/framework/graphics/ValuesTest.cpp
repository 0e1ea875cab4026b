#include "framework/graphics/ITextControl.h"
#include "tests/framework/graphics/EditorFixture.h"

namespace {

class Values : public EditorFixture {
 protected:
  static constexpr IBox kBox{30, 10, 80, 60};

  Probe& AddPrompting(int paramIndex) {
    Probe& control = AddProbe("", kBox, paramIndex);
    control.SetPromptingDisabled(false);
    return control;
  }
};

TEST_F(Values, AParameterReachesAllItsControlsThroughItsCurveWithoutAnEcho) {
  const Probe& first = AddProbe("", kBox, kPitch);
  const Probe& second = AddProbe("", kBox, kPitch);
  Probe& other = AddProbe("", kBox, kLevel);
  other.AddAuxParam(kMode);
  other.AddAuxParam(kPitch);

  editor.PushParameterToControls(kPitch, 400, /*isNormalized=*/false);
  EXPECT_EQ(first.GetValue(), 0.5);
  EXPECT_EQ(second.GetValue(), 0.5);
  EXPECT_EQ(other.GetValue(), 0);
  EXPECT_EQ(TakeCalls(), Calls{});

  other.PushAuxParamsToPlug();
  EXPECT_EQ(plug.calls, (Calls{Value(kMode, 0), Value(kPitch, 0.5)}));
}

TEST_F(Values, ADoubleClickRestoresTheFirstValueThatThePlugInPushed) {
  AddProbe("", kBox, kLevel);
  editor.DoubleClick(40, 20);
  EXPECT_EQ(plug.calls, Calls{});

  for (const double value : {0.25, 0.75}) editor.PushParameterToControls(kLevel, value, true);
  editor.DoubleClick(40, 20);
  EXPECT_EQ(plug.calls, Calls{Value(kLevel, 0.25)});
}

TEST_F(Values, TheWheelMovesInStepsInsideTheClampRange) {
  AddProbe("", kBox, kLevel).ApplyPlugValue(0.5);
  editor.SetParamControlsClampRange(kLevel, -5, 5, /*isNormalized=*/false);
  const struct {
    IMouseKeys keys;
    int notches;
    double expected;
  } cases[] = {{{}, 2, 0.52},
               {{.shift = true}, -1, 0.519},
               {{.ctrl = true}, 3, 0.522},
               {{}, 90, 0.75},
               {{}, -90, 0.25}};
  for (const auto& c : cases) {
    editor.DispatchWheel(40, 20, c.keys, c.notches);
    EXPECT_NEAR(plug.ParameterAt(kLevel)->CurrentNormalized(), c.expected, 1e-12);
  }
}

TEST_F(Values, AnEnumOrASwitchIsPickedFromAMenuWithTheCurrentTextChecked) {
  Probe& control = AddProbe("", kBox, kMode);
  control.AskForValue();
  EXPECT_TRUE(editor.menus.empty()) << "prompting starts disabled";

  control.SetPromptingDisabled(false);
  control.AskForValue();
  EXPECT_EQ(plug.calls, Calls{}) << "dismissed";
  editor.menuChoice = 2;
  control.AskForValue();

  ASSERT_EQ(editor.menus.size(), 2U);
  EXPECT_EQ(editor.menus[1].labels, (Log{"low", "mid", "high"}));
  EXPECT_EQ(editor.menus[1].checked, std::vector<int>{1});
  EXPECT_EQ(editor.menus[1].anchor, kBox);
  EXPECT_EQ(plug.ParameterAt(kMode)->GetValue(), 2);

  AddPrompting(kEnable).AskForValue();
  EXPECT_EQ(editor.menus.back().labels, (Log{"off", "on"}));
}

TEST_F(Values, OtherParametersAreTypedAsNumbersIntoACentredBox) {
  AddPrompting(kPitch).AskForValue();
  ASSERT_TRUE(editor.textEntry);
  EXPECT_EQ(editor.textEntry.value().box, (IBox{40, 27, 70, 43}));
  editor.CancelTextEntry();

  plug.ParameterAt(kLevel)->AddValueText(0, "unity");
  AddPrompting(kLevel).AskForValue();
  ASSERT_TRUE(editor.textEntry);
  EXPECT_EQ(editor.textEntry.value().text, "0.0");
  EXPECT_EQ(editor.textEntry.value().box, kBox);
}

TEST_F(Values, TypedTextIsReadAsFarAsItIsANumberAndClamped) {
  const struct {
    int paramIndex;
    const char* text;
    double expected;
  } cases[] = {{kLevel, "-2.5", -2.5}, {kLevel, " +5dB", 5}, {kLevel, "+-5", 0},
               {kLevel, ".5", 0.5},    {kLevel, "nan", 0},   {kLevel, "99", 10},
               {kLevel, "", 0},        {kPitch, "400", 400}, {kMode, "high", 2},
               {kMode, "High", 0}};
  for (const auto& c : cases) {
    Probe& control = AddPrompting(c.paramIndex);
    control.TakeUserValue(0.4);
    IGraphics::ApplyEnteredText(control, plug.ParameterAt(c.paramIndex), c.text);
    EXPECT_NEAR(plug.ParameterAt(c.paramIndex)->GetValue(), c.expected, 1e-9) << c.text;
  }

  plug.ParameterAt(kLevel)->SetNegateDisplay(true);
  IGraphics::ApplyEnteredText(AddPrompting(kLevel), plug.ParameterAt(kLevel), "5");
  EXPECT_EQ(plug.ParameterAt(kLevel)->GetValue(), -5);
}

TEST_F(Values, AUsersChangeIsSentOnceAndShownInTheLinkedTexts) {
  auto& valueText = Add<ITextControl>(kBox, ITextStyle{});
  auto& nameText = Add<ITextControl>(kBox, ITextStyle{});
  AddProbe("", kBox, kLevel).LinkTextControls(&valueText, &nameText);

  editor.PushUserValueToParamControls(kLevel, 0.75);
  editor.PushUserValueToParamControls(kLevel, 0.75);
  EXPECT_EQ(plug.calls, Calls{Value(kLevel, 0.75)});
  EXPECT_STREQ(valueText.GetText(), "5.0 dB");
  EXPECT_STREQ(nameText.GetText(), "Level");
}

}  // namespace
