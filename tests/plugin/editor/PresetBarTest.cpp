/*
 * Works the bar along the editor's top edge: stepping through presets, choosing, storing and
 * renaming them, and saving or loading files. A press clears the recorded host calls and clicks at
 * a fixed height, after which the tests read the label, the calls or the menus. Answers to menus
 * and file dialogs are set before the click that opens them.
 */
#include "tests/plugin/editor/EditorFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using testing::ElementsAre;

class PresetBar : public EditorFixture {
 protected:
  static constexpr int kName = 90, kNext = 185, kPrevious = 209, kFile = 250, kStore = 289;

  void Press(int x, const IMouseKeys& keys = WindowlessEditor::kLeft) {
    // Calls recorded earlier, for instance by a previous press, would spoil the count in
    // ExpectHostToldOfPreset.
    plug.calls.clear();
    editor.Click(x, 8, keys);
  }
  void Choose(int x, int item) {
    editor.menuChoice = item;
    Press(x);
  }
  std::string Label() { return Read(16, 3, 24); }
  void ExpectHostToldOfPreset() {
    // The host gets one preset change first and then as many further calls as there are
    // parameters. The assertion also keeps front() from reading an empty list.
    ASSERT_EQ(plug.calls.size(), 1U + kParameterCount);
    EXPECT_EQ(plug.calls.front().kind, HostCall::EKind::PresetChanged);
  }
};

TEST_F(PresetBar, StepsRoundThePresetsAndTellsTheHost) {
  EXPECT_EQ(Label(), "01: Default");
  Press(kPrevious);
  EXPECT_EQ(Label(), "32: Midi Phaser");
  ExpectHostToldOfPreset();
  Press(kNext);
  EXPECT_EQ(Label(), "01: Default");
  editor.DoubleClick(kNext, 8);
  // This is the text under the centre knob, so the recalled sound has reached the controls as well
  // as the label.
  EXPECT_EQ(Read(40, 243, 5), "33.46");
}

TEST_F(PresetBar, ListsThePresetsAndRecallsTheChosenOne) {
  Press(kName);
  EXPECT_TRUE(plug.calls.empty());
  Choose(kName, 9);
  EXPECT_EQ(Label(), "10: Hymn");
  ExpectHostToldOfPreset();
  // The first choice made preset 9 current, so it takes a second opening to see the mark on it.
  Choose(kName, 9);
  ASSERT_EQ(editor.menus.back().labels.size(), 32U);
  EXPECT_EQ(editor.menus.back().labels[1], "02: Motorized");
  EXPECT_THAT(editor.menus.back().checked, ElementsAre(9));
}

TEST_F(PresetBar, StoringAndRenamingBothKeepTheCurrentSound) {
  Automate(kCentre, 70);
  Press(kStore);
  ExpectHostToldOfPreset();
  // Stepping away and back recalls the preset, so the 70 must come from the stored sound and not
  // from the live one.
  Press(kNext);
  Press(kPrevious);
  EXPECT_EQ(ValueOf(kCentre), 70);
  EXPECT_EQ(Label(), "01: Default");

  Automate(kCentre, 80);
  Press(kName, WindowlessEditor::kRight);
  ASSERT_TRUE(editor.textEntry);
  EXPECT_EQ(editor.textEntry->text, "Default");
  IControl& nameField = *editor.textEntry->control;
  editor.EnterText("A name too long for the field");
  ExpectHostToldOfPreset();
  // The label is read as 24 cells, and "01: " takes four. The other 20 end in the blank after
  // "for", which Read strips.
  EXPECT_EQ(Label(), "01: A name too long for");
  plug.RecallPreset(0);
  EXPECT_EQ(ValueOf(kCentre), 80);

  // Handing the text straight to the control tests the limit of the stored name: 255 of the 300
  // letters remain.
  nameField.AcceptEnteredText(std::string(300, 'x').c_str());
  EXPECT_EQ(plug.PresetNameAt(0), std::string(255, 'x'));
}

TEST_F(PresetBar, AButtonsOutlineDarkensWhileItIsHeld) {
  editor.DispatchMouseDown(kStore, 8, WindowlessEditor::kLeft);
  // Pixels change only with a redraw, so each state needs its own.
  editor.Redraw();
  EXPECT_EQ(editor.ReadPixel(kStore, 3).red, 100);
  editor.DispatchMouseUp(kStore, 8, {});
  editor.Redraw();
  EXPECT_EQ(editor.ReadPixel(kStore, 3).red, 127);
}

TEST_F(PresetBar, TheFileMenuSavesAndLoadsProgramsAndBanks) {
  Press(kFile);
  // The separator counts as an item, which makes loading a program item 3 and loading a bank item
  // 4.
  EXPECT_THAT(editor.menus.at(0).labels, ElementsAre("Save Program...", "Save Bank...", "-",
                                                     "Load Program...", "Load Bank..."));
  EXPECT_TRUE(editor.fileDialogs.empty());

  const ScratchFolder folder;
  const auto useFile = [&](int item, const char* name) {
    editor.chosenFile = folder.PathOf(name);
    Choose(kFile, item);
    // The name that the dialog proposed is what the caller compares.
    return editor.fileDialogs.back().name;
  };
  plug.RecallPreset(9);
  EXPECT_EQ(useFile(0, "a.fxp"), "Hymn");
  EXPECT_EQ(useFile(1, "a.fxb"), "Zintra Series Bank");

  plug.RecallPreset(0);
  useFile(3, "a.fxp");
  // The program lands in the current slot, so the number stays 01 while the name and the sound
  // become those of preset 10.
  EXPECT_EQ(Label(), "01: Hymn");
  EXPECT_NEAR(ValueOf(kCentre), 57.69, 1e-4);
  useFile(4, "a.fxb");
  // The bank was saved with preset 10 current and slot 1 untouched, so loading it restores both
  // and undoes the program load above.
  EXPECT_EQ(Label(), "10: Hymn");
  EXPECT_EQ(plug.PresetNameAt(0), "Default");
  EXPECT_TRUE(editor.messages.empty());
}

}  // namespace
