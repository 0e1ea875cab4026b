/*
 * Checks what the editor shows: help texts, the about box, the spacing readout, meters, lamps and
 * the visualiser. The tests change a parameter or play a block through the fixture, then read a
 * control's value, the drawn text or single pixels. Sound has to be played before meters or bars
 * can follow it, and the text and pixel helpers redraw first. The last test needs no editor and
 * evaluates the profile curve directly.
 */
#include <set>

#include "plugin/editor/ZSProfileCurve.h"
#include "tests/plugin/editor/EditorFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

class Displays : public EditorFixture {
 protected:
  // These are positions in the editor's list of controls, so adding or reordering controls there
  // means renumbering them here.
  static constexpr int kTrig = 37, kReset = 38, kInputLeft = 39, kInputRight = 40;
  static constexpr int kOutputLeft = 41, kOutputRight = 42, kAboutBox = 52;

  double Shown(int control) const { return editor.ControlAt(control)->GetValue(); }
  // Rows are 12 pixels apart, so row 2 is read at y = 500.
  std::string HelpLine(int row) { return Read(21, 476 + 12 * row, 68); }
  /// Two steps, as a real pointer takes: the control that is left empties the panel on the first.
  void Hover(int x, int y) {
    editor.DispatchMouseOver(x, y, {});
    editor.DispatchMouseOver(x + 1, y, {});
  }
  /// The columns in which a red, or a light grey, bar stands on the visualiser's floor.
  std::vector<int> Bars(bool red) {
    editor.Redraw();
    std::vector<int> columns;
    for (int column = 0; column < 260; ++column) {
      const IArgb pixel = editor.ReadPixel(35 + column, 163);
      // One test serves both colours: a bar has a strong red part, and its green part is low in a
      // red bar but high in a grey one.
      if (pixel.red > 145 && (pixel.green < 100) == red) columns.push_back(column);
    }
    return columns;
  }
};

TEST_F(Displays, EveryParameterHasOneControlWithItsOwnHelp) {
  // The tests here address controls by number, so a changed count stops this one at once.
  ASSERT_EQ(editor.GetControlCount(), 53);
  editor.Click(470, 495);
  std::set<int> parameters;
  std::set<std::string> texts;
  // Controls 2 to 36 are 35 in number, so two sets of 35 show that no parameter and no help text
  // occurs twice.
  for (int i = 2; i <= 36; ++i) {
    const IBox box = editor.ControlAt(i)->GetDrawBox();
    parameters.insert(editor.ControlAt(i)->GetParamIndex());
    Hover(box.left + 2, box.top + 2);
    // Only 16 cells are read, so the help texts have to differ within their first 16 characters.
    texts.insert(Read(21, 476, 16));
  }
  EXPECT_EQ(parameters.size(), 35U);
  EXPECT_EQ(texts.size(), 35U);
}

TEST_F(Displays, HelpReplacesTheBannerOnlyWhileItIsOn) {
  // The wheel must not work the help switch, however far it turns.
  editor.DispatchWheel(470, 495, {}, 80);
  EXPECT_EQ(Shown(46), 0);
  editor.Click(470, 495);
  EXPECT_EQ(HelpLine(0), "Mouse over a control to get info");
  Hover(100, 220);
  EXPECT_EQ(HelpLine(0), "Range - The range of the lowest to highest pitch in semitones -");
  EXPECT_EQ(HelpLine(2), "is harmonic or inharmonic");
  Hover(431, 400);
  EXPECT_EQ(HelpLine(0), "Left input level");
  editor.DispatchMouseLeave();
  EXPECT_EQ(HelpLine(0), "");

  // With help on, this click does not open the about box. The same click below does, once help is
  // off.
  editor.Click(200, 490);
  EXPECT_TRUE(editor.ControlAt(kAboutBox)->IsHidden());
  editor.Click(470, 495);
  EXPECT_FALSE(editor.DispatchMouseOver(100, 220, {}));
  editor.Click(200, 490);
  EXPECT_FALSE(editor.ControlAt(kAboutBox)->IsHidden());
}

TEST_F(Displays, TheAboutBoxOpensItsLinkAndClosesOnAnyOtherClick) {
  plug.ShowAboutBoxForHost();
  EXPECT_THAT(Read(16, 3, 73), MatchesRegex("Version v3\\.3\\.0 x64 Standalone, built on "
                                            "[A-Z][a-z]{2} [ 0-9]{2} [0-9]{4} at [0-9:]{5}"));
  // The link leaves the box open. Only the next click closes it, and the preset label then shows
  // again where the version stood.
  editor.Click(200, 400);
  EXPECT_THAT(editor.webPages, ElementsAre(ProductInfo().webAddress));
  editor.Click(185, 8);
  EXPECT_EQ(Read(16, 3, 24), "01: Default");
}

TEST_F(Displays, TheSpacingIsTheRangeOverThePartialCount) {
  // The readouts fit a range of 120: over 10 partials it gives 12.00, and over the 7 of choice 2
  // it gives 17.14. Mode 3 fixes the count at 5, so a range of 1 gives 0.20.
  EXPECT_EQ(Read(206, 248, 5), "12.00");
  Automate(kNumPartials, 2);
  EXPECT_EQ(Read(206, 248, 5), "17.14");
  Automate(kEfxMode, 3);
  Automate(kRange, 1);
  EXPECT_EQ(Read(206, 248, 5), "0.20");
}

TEST_F(Displays, MetersAndLampsFollowTheSound) {
  Play(1, 0.001);
  EXPECT_NEAR(Shown(kInputLeft), 1, 1e-9);
  // An input of 0.001 is -60 dB, which fits a meter that is linear over 70 dB: (70 - 60) / 70 =
  // 1/7.
  EXPECT_NEAR(Shown(kInputRight), 1.0 / 7, 1e-9);
  EXPECT_GT(Shown(kOutputLeft), Shown(kOutputRight) + 0.5);

  Automate(kControlMode, 2);
  Play();
  IMidiEvent note;
  // Note 61 is not a C, so it lights the Trig lamp and leaves Reset dark.
  note.MakeNoteOn(61, 100, 0);
  plug.ReceiveMidiEvent(note);
  Play();
  EXPECT_GT(Shown(kTrig), 0.5);
  EXPECT_EQ(Shown(kReset), 0);
}

TEST_F(Displays, MetersAverageEach40MillisecondsOfSoundAcrossBlocks) {
  // 40 ms at 48 kHz is 1920 samples: at full scale, then at -60 dB, in blocks that end elsewhere.
  plug.ApplySampleRate(48000);
  plug.PrepareProcessing();
  int played = 0;
  const auto playUpTo = [&](int end) {
    std::vector<double> left;
    // The level depends on the position in the whole sound and not in the block, since played runs
    // on from call to call.
    for (; played < end; ++played) left.push_back(played < 1920 ? 1 : 0.001);
    Play(left, std::vector<double>(left.size()));
  };
  const struct {
    int end;
    double shown;
  } cases[] = {{500, 0}, {1920, 0}, {1921, 1}, {3840, 1}, {3841, 1.0 / 7}};
  for (const auto& c : cases) {
    playUpTo(c.end);
    EXPECT_NEAR(Shown(kInputLeft), c.shown, 1e-9) << c.end;
  }
}

TEST_F(Displays, AMonoOutputHidesTheStereoControlsAndStopsTheRightMeters) {
  plug.SetOutputsConnected(1, 1, false);
  Play(1, 1);
  EXPECT_THAT(ParametersThat(&IControl::IsHidden),
              UnorderedElementsAre(kStereoMode, kPanMode, kSpread, kStereoDetune, kAMFreqR));
  EXPECT_TRUE(editor.ControlAt(kOutputRight)->IsGrayed());
  // The right input was fed at full level, so the zero comes from the missing output and not from
  // silence.
  EXPECT_EQ(Shown(kInputRight), 0);

  plug.SetOutputsConnected(1, 1, true);
  Play(1, 1);
  EXPECT_THAT(ParametersThat(&IControl::IsHidden), IsEmpty());
  EXPECT_GT(Shown(kInputRight), 0.9);
}

TEST_F(Displays, TheVisualiserDrawsABarAtEachPartialsPitchAndTheRightOnesInRed) {
  // Five partials that stand 12 semitones, or 26 columns, apart. The outermost one is silent.
  Automate(kRate, 0);
  Automate(kNumPartials, 0);
  Automate(kRange, 60);
  Automate(kCentre, 60.2);
  Play();
  const std::vector<int> left = Bars(/*red=*/false);
  // At 26 columns for 12 semitones, column 91 fits a pitch of 42.2: 42.2 * 26 / 12 = 91.4. The
  // extra 0.2 in the centre keeps the bars off a column's edge.
  EXPECT_THAT(left, ElementsAre(91, 117, 143, 169));
  EXPECT_THAT(Bars(/*red=*/true), IsEmpty());

  Automate(kStereoMode, 1);
  Automate(kStereoDetune, 6);
  Play();
  EXPECT_EQ(Bars(/*red=*/false), left);
  // Six semitones are 13 columns, so 91 becomes 104 and each red bar stands midway between grey
  // places.
  EXPECT_THAT(Bars(/*red=*/true), ElementsAre(104, 130, 156, 182));
}

TEST(ProfileCurve, PeaksAtTheCentreAndDoesNotWrapRound) {
  const struct {
    float offset, shape;
    int column;
    float height;
  } cases[] = {{0, 1, 130, 108},        {0, 1, 65, 54},        {0, 1, 0, 0},
               {0, 0, 65, 0.864F},      {1, 1, 0, 0},          {1, 1, 259, 108},
               {-2.0F / 3, 1, 43, 108}, {-2.0F / 3, 1, 259, 0}};
  // One curve serves all cases, so each Update has to replace the earlier offset and shape
  // completely.
  ZSProfileCurve curve(260, 108);
  for (const auto& c : cases) {
    curve.Update(c.offset, c.shape);
    EXPECT_NEAR(curve.HeightAt(c.column), c.height, 0.02) << c.offset << " " << c.column;
  }
}

}  // namespace
