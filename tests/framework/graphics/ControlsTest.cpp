/*
 * Checks the stock editor controls through what a user does and sees. A test adds a control, sends
 * it clicks or drags, and compares the value that reached the plug-in, the frame drawn or the box
 * of painted pixels. Images are generated strips whose pixels tell their frame number, counted
 * from 1. The right and bottom of a box lie just outside it, so a 5 by 4 image at (10, 10) covers
 * {10, 10, 15, 14}.
 */
#include <numbers>

#include "framework/graphics/IBitmapControl.h"
#include "framework/graphics/ICaptionControl.h"
#include "framework/graphics/IFaderControl.h"
#include "framework/graphics/IFileDialogControl.h"
#include "framework/graphics/IFrameStripKnob.h"
#include "framework/graphics/IInvisibleSwitchControl.h"
#include "framework/graphics/IKnobLineControl.h"
#include "framework/graphics/IMaskedRotatedKnob.h"
#include "framework/graphics/IPromptOnPressControl.h"
#include "framework/graphics/IRadioButtonsControl.h"
#include "framework/graphics/IReturnToZeroControl.h"
#include "framework/graphics/IRotatedBitmapKnob.h"
#include "framework/graphics/ISwitchFramesControl.h"
#include "framework/graphics/IToggleOverlayControl.h"
#include "framework/graphics/IURLControl.h"
#include "platform/imaging/Shapes.h"
#include "tests/framework/graphics/EditorFixture.h"

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr IBox kBox{10, 10, 60, 50};

class Controls : public EditorFixture {
 protected:
  // Reads the parameter and not the control, so an ignored click returns the value from before. A
  // case proves a hit only if it expects something other than the value that already stands.
  double ValueAfterClick(int x, int y) {
    editor.Click(x, y);
    return SentValue();
  }
  double SentValue() const { return plug.ParameterAt(kLevel)->CurrentNormalized(); }
};

TEST_F(Controls, ABitmapShowsTheNearestFrameAndFadesWhenGrayed) {
  auto& bitmap = Add<IBitmapControl>(10, 10, kLevel, MakeStrip(5, 4, 60));
  // The value is spread over the 59 gaps between 60 frames and rounded: 0.5 gives 29.5, which
  // rounds to 30 and shows frame 31.
  const struct {
    double value;
    int frame;
  } cases[] = {{0, 1}, {0.5, 31}, {1, 60}};
  for (const auto& c : cases) {
    bitmap.ApplyPlugValue(c.value);
    Repaint();
    EXPECT_EQ(FrameAt(10, 10), c.frame);
  }
  EXPECT_EQ(Ink(), (IBox{10, 10, 15, 14}));

  editor.SetParamControlsGrayed(kLevel, true);
  Repaint();
  // A grayed control is drawn at a quarter of its strength over black, so the pixel that stood for
  // 60 now reads 15.
  EXPECT_EQ(FrameAt(10, 10), 60 / 4);
}

TEST_F(Controls, SwitchesStepWithEveryClickAndWrapAround) {
  Add<ISwitchControl>(0, 0, kLevel, MakeStrip(5, 5, 3));
  // Three frames are two steps apart, so a click adds 0.5, and the click after 1 starts again at
  // 0.
  for (const double expected : {0.5, 1.0, 0.0}) EXPECT_EQ(ValueAfterClick(1, 1), expected);
  editor.DoubleClick(1, 1);
  EXPECT_EQ(SentValue(), 0.5);

  // A single frame leaves no steps to count, so this switch goes between 0 and 1 like the
  // invisible one.
  Add<ISwitchControl>(10, 0, kLevel, MakeStrip(5, 5, 1));
  Add<IInvisibleSwitchControl>(IBox{20, 0, 25, 5}, kLevel);
  for (const int x : {11, 21}) {
    for (const double expected : {1.0, 0.0}) EXPECT_EQ(ValueAfterClick(x, 1), expected) << x;
  }
}

TEST_F(Controls, AFramesSwitchSelectsThePartThatIsClicked) {
  Add<ISwitchFramesControl>(10, 10, kLevel, MakeStrip(32, 30, 3), /*horizontalLayout=*/true);
  // A part is 32 / 3 = 10 pixels wide in whole numbers: 10 to 19, 20 to 29 and 30 to 39. The two
  // columns left over, 40 and 41, belong to no part, so the last click keeps 0.5.
  EXPECT_EQ(ValueAfterClick(30, 10), 1);
  EXPECT_EQ(ValueAfterClick(29, 39), 0.5);
  EXPECT_EQ(ValueAfterClick(41, 10), 0.5) << "beside the last part";

  Add<ISwitchFramesControl>(50, 10, kLevel, MakeStrip(32, 30, 3), /*horizontalLayout=*/false);
  // Now the height is divided: 30 / 3 = 10 rows, so y = 30 starts the third part and 19 ends the
  // first.
  EXPECT_EQ(ValueAfterClick(50, 30), 1);
  EXPECT_EQ(ValueAfterClick(81, 19), 0);
}

TEST_F(Controls, RadioButtonsSpanTheirBoxAndLightTheOneThatIsClicked) {
  // The outer buttons touch the ends of the box. Horizontally they are (50 - 10) / 2 = 20 apart,
  // at x = 10, 30 and 50; vertically (40 - 6) / 2 = 17 apart, at y = 10, 27 and 44. Reversing
  // swaps the values, not the places.
  const struct {
    EDirection direction;
    bool reverse;
    int x, y;
    double value;
    IBox ink;
  } cases[] = {{EDirection::Horizontal, false, 30, 10, 0.5, {10, 10, 60, 16}},
               {EDirection::Horizontal, true, 10, 10, 1, {10, 10, 60, 16}},
               {EDirection::Vertical, false, 10, 44, 1, {10, 10, 20, 50}},
               {EDirection::Vertical, true, 10, 27, 0.5, {10, 10, 20, 50}}};
  for (const auto& c : cases) {
    editor.DeleteControls();
    Add<IRadioButtonsControl>(kBox, kLevel, 3, MakeStrip(10, 6, 2), c.direction, c.reverse);
    EXPECT_EQ(ValueAfterClick(c.x, c.y), c.value);
    Repaint();
    EXPECT_EQ(FrameAt(c.x, c.y), 2);
    // Looks at the last button, which is lit only in the case that clicks it, at y = 44.
    EXPECT_EQ(FrameAt(c.ink.right - 1, c.ink.bottom - 1), c.y == 44 ? 2 : 1);
    EXPECT_EQ(Ink(), c.ink);
  }
}

TEST_F(Controls, AFadersHandleFollowsThePointerToTheEndsOfItsTrack) {
  // The 12-pixel handle moves within 61 pixels, so its top runs from 20 to 69. A click centres the
  // handle on the pointer, and y = 26 is its centre at the upper end, which is 1.
  Add<IFaderControl>(10, 20, 61, kLevel, MakeStrip(16, 12, 1));
  EXPECT_EQ(ValueAfterClick(10, 26), 1);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{10, 20, 26, 32}));

  editor.Drag(10, 26, 0, 500);
  EXPECT_EQ(SentValue(), 0);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{10, 69, 26, 81}));
}

TEST_F(Controls, AHandleOnlyFaderIgnoresClicksOnItsTrack) {
  // A track of 56 less a handle of 16 leaves 40 pixels of travel.
  auto& fader = Add<IFaderControl>(10, 20, 56, kLevel, MakeStrip(16, 12, 1), EDirection::Horizontal,
                                   /*handleOnlyHit=*/true);
  editor.Click(50, 25);
  EXPECT_EQ(plug.calls, Calls{});
  // Starts on the handle, which covers x = 10 to 25 at value 0. Its centre goes from 18 to 28, so
  // its left edge stands at 20, and (20 - 10) / 40 = 0.25.
  editor.Drag(18, 25, 10, 0);
  EXPECT_EQ(SentValue(), 0.25);
  EXPECT_EQ(fader.HandleBox(), (IBox{20, 20, 36, 32}));
}

TEST_F(Controls, AKnobTurnsByItsGearingAlongItsDirection) {
  // A full turn takes the gearing times the knob's size along its direction. Up by 40 is 40 / (4 *
  // 40) = 0.25, and shift makes that ten times finer; to the right it is 40 / (4 * 20) = 0.5.
  const struct {
    EDirection direction;
    IMouseKeys keys;
    double value;
  } cases[] = {{EDirection::Vertical, kLeft, 0.25},
               {EDirection::Vertical, {.left = true, .shift = true}, 0.025},
               {EDirection::Horizontal, kLeft, 0.5}};
  for (const auto& c : cases) {
    editor.DeleteControls();
    Add<IFrameStripKnob>(10, 10, kLevel, MakeStrip(20, 40, 41), c.direction, 4);
    editor.Drag(15, 15, 40, -40, c.keys);
    EXPECT_NEAR(SentValue(), c.value, 1e-12);
  }
  Repaint();
  // The last case left 0.5, which is 20 of the 40 gaps, hence frame 21.
  EXPECT_EQ(FrameAt(10, 10), 21);
}

TEST_F(Controls, ALineKnobPointsClockwiseWithItsValue) {
  // The angle is measured from straight up, so the end of the range points right from the centre
  // at (35, 30). The line starts 5 pixels out; the outer radius of 0 stands for half the box's
  // width, so it ends at x = 60.
  Add<IKnobLineControl>(kBox, kLevel, IArgb::White, 5, 0, -kQuarterTurn, kQuarterTurn,
                        EDirection::Vertical, 4)
      .ApplyPlugValue(1);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{40, 30, 61, 31}));
}

TEST_F(Controls, RotatingKnobsTurnTheirImagesClockwise) {
  const IBitmapRef topHalf = MakeStrip(20, 20, 1);
  // The rectangle is given as x, y, width and height, unlike an `IBox`, so this clears the lower
  // half.
  imaging::ClearRectangle(*topHalf.image, {0, 10, 20, 10}, 0, 0);
  // Half of the range is a quarter turn, which brings the upper half of the image to the right.
  // This knob takes its range in radians, the masked one below in degrees.
  Add<IRotatedBitmapKnob>(10, 10, kLevel, topHalf, 0, 2 * kQuarterTurn, 0, EDirection::Vertical, 4)
      .ApplyPlugValue(0.5);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{20, 10, 30, 30}));

  const IBitmapRef red = MakeStrip(20, 20, 1);
  imaging::ClearRectangle(*red.image, {0, 0, 20, 20}, 0, IArgb::Red.Pack());
  const IBitmapRef clear = MakeStrip(20, 20, 1);
  imaging::ClearRectangle(*clear.image, {0, 0, 20, 20}, 0, 0);
  editor.DeleteControls();
  Add<IMaskedRotatedKnob>(10, 10, kLevel, red, topHalf, clear, 0, 180, EDirection::Vertical, 4)
      .ApplyPlugValue(0.5);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{20, 10, 30, 30}));
  EXPECT_EQ(editor.ReadPixel(25, 20).red, 255) << "the base shows through the mask";
}

TEST_F(Controls, ACaptionShowsItsParameterAndAsksForANewValue) {
  const ITextStyle style{.colour = IArgb::White, .align = ETextAlign::Near};
  // Prompting has to be enabled here for the click below to open a text entry.
  Add<ICaptionControl>(kBox, kLevel, style, /*showLabel=*/true).SetPromptingDisabled(false);
  Repaint();
  // A character of the test font is 6 pixels wide, so the width of the ink tells the length of the
  // text.
  EXPECT_EQ(Ink().Width(), 6 * 6) << "0.0 dB";

  editor.Click(20, 20);
  ASSERT_TRUE(editor.EnterText("-5"));
  Repaint();
  EXPECT_EQ(Ink().Width(), 7 * 6) << "-5.0 dB";
}

TEST_F(Controls, ALinkFallsBackOnItsBackupAddress) {
  const std::string overlong(300, 'x');
  // The backup is tried only if the first address is null or does not open. An address is cut to
  // 255 characters.
  const struct {
    const char* address;
    bool opens;
    Log tried;
  } cases[] = {{"main", true, {"main"}},
               {"main", false, {"main", "backup"}},
               {nullptr, true, {"backup"}},
               {overlong.c_str(), true, {overlong.substr(0, 255)}}};
  for (const auto& c : cases) {
    // The links pile up in the same box, and the click goes to the one added last.
    Add<IURLControl>(kBox, c.address, "backup");
    editor.webPagesOpen = c.opens;
    editor.Click(20, 20);
    // Taking the log also empties it, so a case sees only its own attempts.
    EXPECT_EQ(std::exchange(editor.webPages, {}), c.tried);
  }
}

TEST_F(Controls, InvisibleAreasPromptOrReturnToZeroWhenPressed) {
  Add<IPromptOnPressControl>(kBox, kMode);
  editor.menuChoice = 2;
  editor.Click(20, 20);
  EXPECT_EQ(plug.ParameterAt(kMode)->GetValue(), 2);

  // Gives the control a value to return from, as it would otherwise already be at zero.
  Add<IReturnToZeroControl>(kBox, kLevel).ApplyPlugValue(0.5);
  EXPECT_EQ(ValueAfterClick(20, 20), 0);
}

TEST_F(Controls, AnOverlayTakesTheMouseOnlyInItsTargetUntilItShows) {
  // While its value is 0 the overlay paints nothing and takes the mouse only inside `kBox`,
  // leaving the rest to the controls beneath. From 0.5 on it shows, and its whole 80 by 80 image
  // takes the mouse.
  auto& overlay = Add<IToggleOverlayControl>(0, 0, kEnable, MakeStrip(80, 80, 1), kBox);
  Repaint();
  EXPECT_TRUE(Ink().IsEmpty());
  EXPECT_TRUE(overlay.ContainsPoint(20, 20));
  EXPECT_FALSE(overlay.ContainsPoint(70, 70));

  overlay.TakeUserValue(0.5);
  Repaint();
  EXPECT_EQ(Ink(), (IBox{0, 0, 80, 80}));
  EXPECT_TRUE(overlay.ContainsPoint(70, 70));
}

TEST_F(Controls, AFileButtonShowsWhileItsDialogIsOpenAndThenFlipsItsValue) {
  auto& button = Add<IFileDialogControl>(kBox, kLevel, MakeStrip(50, 40, 1), EFileAction::Save,
                                         "start/", "fxp");
  button.SetFile("proposal");
  editor.chosenFile = "sounds/a.fxp";
  IBox inkWhileOpen;
  // Runs while the dialog is open, the only time at which the button can be seen painted; after
  // the click it is blank again.
  editor.whileModal = [&] {
    Repaint();
    inkWhileOpen = Ink();
  };
  EXPECT_EQ(ValueAfterClick(20, 20), 1);
  EXPECT_EQ(inkWhileOpen, kBox);
  Repaint();
  EXPECT_TRUE(Ink().IsEmpty());
  // One request to redraw is still pending after the repaint, and asking for it uses it up.
  EXPECT_TRUE(button.NeedsRedraw());
  EXPECT_FALSE(button.NeedsRedraw());
  ITextBuf file;
  button.ReadChosenFile(file);
  EXPECT_STREQ(file.Get(), "sounds/a.fxp");

  EXPECT_EQ(ValueAfterClick(20, 20), 0);
  EXPECT_EQ(editor.fileDialogs.at(0).name, "proposal");
  // The second dialog starts in the folder of the file chosen before, no longer in "start/".
  EXPECT_EQ(editor.fileDialogs.at(1).folder, "sounds/");
}

}  // namespace
