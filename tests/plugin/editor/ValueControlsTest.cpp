/*
 * Covers the controls that set parameters, and the graying of those that the current modes leave
 * without effect. The first tests click, drag, scroll and type at fixed places, then check the
 * parameter or the text drawn beside it. The graying tests set modes, either by recalling a stored
 * sound or by changing one parameter, and list the parameters whose controls are gray. Both suite
 * names are aliases of the plain editor fixture.
 */
#include "tests/plugin/editor/EditorFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::UnorderedElementsAreArray;

using ValueControls = EditorFixture;
using Graying = EditorFixture;

TEST_F(ValueControls, AKnobTurnsByAQuarterForItsHeightAndLessWithAModifier) {
  const struct {
    int parameter, x;
    IMouseKeys keys;
    // On kShape, shift and ctrl both cut the drag to a fifth and the wheel notch to a tenth. On
    // kRange only ctrl does so, and shift changes nothing.
    double drag, notch;
  } cases[] = {{kShape, 220, {.left = true}, 0.25, 0.01},
               {kShape, 220, {.left = true, .shift = true}, 0.05, 0.001},
               {kShape, 220, {.left = true, .ctrl = true}, 0.05, 0.001},
               {kRange, 110, {.left = true, .shift = true}, 0.25, 0.01},
               {kRange, 110, {.left = true, .ctrl = true}, 0.05, 0.001}};
  for (const auto& c : cases) {
    // Each case starts from preset 0, where both parameters stand at their maximum, so the
    // expected values count down from 1.
    plug.RecallPreset(0);
    // The drag goes down by 50 or 65 pixels according to the knob. A plain drag on kShape takes it
    // from 1 to 0.75, and the notch then lifts it to 0.76.
    editor.Drag(c.x, 220, 0, c.parameter == kShape ? 50 : 65, c.keys);
    EXPECT_NEAR(plug.ParameterAt(c.parameter)->CurrentNormalized(), 1 - c.drag, 1e-9);
    editor.DispatchWheel(c.x, 220, c.keys, 1);
    EXPECT_NEAR(plug.ParameterAt(c.parameter)->CurrentNormalized(), 1 - c.drag + c.notch, 1e-9);
  }
}

TEST_F(ValueControls, AKnobsValueCanBeTypedAndAltRestoresItsDefault) {
  editor.Click(55, 220);
  EXPECT_FALSE(editor.textEntry);
  // The same x opens a text entry only on the value below the knob, not on the knob itself.
  editor.Click(55, 250);
  ASSERT_TRUE(editor.textEntry);
  EXPECT_EQ(editor.textEntry->box, (IBox{30, 243, 80, 256}));
  editor.EnterText("72.5");
  EXPECT_EQ(Read(40, 243, 5), "72.50");

  editor.Click(55, 220, {.left = true, .alt = true});
  EXPECT_DOUBLE_EQ(ValueOf(kCentre), 60);

  EXPECT_EQ(Read(383, 423, 4), "mute");
  // A fader needs a double click before its value can be typed.
  editor.DoubleClick(395, 400);
  editor.EnterText("-6");
  EXPECT_NEAR(ValueOf(kWetLevel), -6, 1e-9);
}

TEST_F(ValueControls, FieldsFadersAndSwitchesSetTheirParameters) {
  editor.Click(440, 210);
  EXPECT_EQ(Read(435, 204, 4), "down");
  // The switch has to end up flipped once more, so a double click must not cancel itself out.
  editor.DoubleClick(440, 210);
  EXPECT_EQ(Read(441, 204, 2), "up");

  // Choices count from 0, so this picks "auto step".
  editor.menuChoice = 1;
  editor.Click(400, 80);
  ASSERT_EQ(editor.menus.size(), 1U);
  EXPECT_THAT(editor.menus[0].labels, ElementsAre("glissando", "auto step", "midi step"));
  EXPECT_EQ(Read(396, 75, 10), "auto step");

  editor.Click(440, 230);
  editor.EnterText("442");
  EXPECT_EQ(Read(432, 224, 5), "442.0");

  editor.Click(252, 376);
  EXPECT_EQ(ValueOf(kHarmonic3), 1);
  editor.Click(455, 430);
  EXPECT_EQ(ValueOf(kSoftClipEnable), 1);
}

TEST_F(Graying, FollowsTheModesOfARecalledSound) {
  using List = std::vector<int>;
  // These are parameter numbers, so they depend on the order of the ids in ParameterId.h.
  const List tones = {5, 24, 25, 26, 27, 28, 29, 30, 31}, carrier = {18, 19, 20};
  const List envelope = {15, 16, 17}, steps = {6, 7, 8, 12};
  const struct {
    int effect, control, stereo, scale;
    std::vector<List> grayed;
  } cases[] = {
      {0, 0, 0, 1, {carrier, envelope, steps, {14, 21, 22, 23}}},
      {1, 1, 0, 0, {envelope, {7, 14, 21, 22, 23}}},
      {2, 1, 1, 1, {tones, carrier, envelope, {12, 21, 22, 23}}},
      {3, 2, 0, 1, {tones, carrier, {2, 14, 21}}},
      {4, 2, 1, 0, {tones, carrier, {2, 7, 12, 22}}},
      {5, 0, 1, 0, {tones, carrier, envelope, steps, {21, 22}}},
  };
  for (const auto& c : cases) {
    plug.ParameterAt(kEfxMode)->SetValue(c.effect);
    plug.ParameterAt(kControlMode)->SetValue(c.control);
    plug.ParameterAt(kStereoMode)->SetValue(c.stereo);
    plug.ParameterAt(kScaleQuantise)->SetValue(c.scale);
    // SetValue alone tells the editor nothing. The four modes are stored in the current preset,
    // which is preset 0 throughout, and the recall then applies them together.
    plug.ModifyCurrentPreset();
    plug.RecallPreset(0);
    List expected;
    for (const List& group : c.grayed) expected.insert(expected.end(), group.begin(), group.end());
    // The matcher counts repeats, so the groups listed for one case must not share a number.
    EXPECT_THAT(ParametersThat(&IControl::IsGrayed), UnorderedElementsAreArray(expected))
        << c.effect;
  }
}

TEST_F(Graying, ALoneScaleChangeBringsBackTheRootEvenInGlissando) {
  // Automate reports a single parameter, unlike the recall in the test above, so this change has
  // to update the graying by itself.
  Automate(kScaleQuantise, 3);
  EXPECT_THAT(ParametersThat(&IControl::IsGrayed), Not(Contains(kScaleRoot)));
}

TEST_F(Graying, AGrayedMenuShowsItsFixedTextAndDoesNotOpen) {
  EXPECT_EQ(Read(441, 184, 2), "10");
  Automate(kEfxMode, 3);
  // One character instead of two starts 3 pixels further right, half a cell, because the text is
  // centred.
  EXPECT_EQ(Read(444, 184, 1), "5");
  EXPECT_EQ(Read(396, 135, 10), "-");
  editor.Click(440, 190);
  // No menu was opened earlier in this test, so an empty list shows that the click did nothing.
  EXPECT_TRUE(editor.menus.empty());
}

}  // namespace
