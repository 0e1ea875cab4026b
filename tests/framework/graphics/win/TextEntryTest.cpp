/*
 * Exercises the edit box that opens over a control for typing a value or free text. Typed
 * characters are filtered on the way in, and leaving the box settles whether the text is kept, but
 * the result is applied and the box removed only at a later tick. Tests therefore type, leave,
 * tick, and only then look at the parameter or at the control's events. Input is either sent
 * straight to the box or queued and run through a message loop like a host's.
 */
#include <gmock/gmock.h>

#include "tests/framework/graphics/win/EditorRig.h"

namespace {

void Type(HWND box, const std::string& text) {
  // Without the cast a character such as \xE9 could be sign-extended into a huge code.
  for (const char character : text) SendMessageA(box, WM_CHAR, static_cast<BYTE>(character), 0);
}

void PressEnter(HWND box) {
  // The key and its character are both sent, since in a real loop TranslateMessage would produce
  // the second from the first.
  SendMessageA(box, WM_KEYDOWN, VK_RETURN, 0);
  Type(box, "\r");
}

double GainOf(const EditorRig& rig) { return rig.ParameterAt(EditorRig::kGain)->GetValue(); }

/// Queues the presses and releases of these virtual keys for the box, as the system would, and
/// runs the thread's loop until they are handled. A host whose loop offers its window's keys to
/// IsDialogMessage first makes the box act as if it were in a dialog.
void PressKeys(const EditorRig& rig, std::initializer_list<WPARAM> keys, bool dialogLoop) {
  constexpr LPARAM kPressed = 1;
  // Bits 30 and 31 say that the key was down and is now going up; the low bit is a repeat count of
  // one.
  constexpr LPARAM kReleased = 0xC0000001;
  for (const WPARAM key : keys) {
    PostMessageA(rig.EntryBox(), WM_KEYDOWN, key, kPressed);
    PostMessageA(rig.EntryBox(), WM_KEYUP, key, kReleased);
  }
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (dialogLoop && IsDialogMessageA(rig.host.Get(), &message)) continue;
    // Turns key presses into the character messages that the same loop then fetches.
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

TEST(TextEntry, TakesOnlyANumberForAParameterAndAppliesItAtTheNextTick) {
  EditorRig rig;
  rig.gain->SetTextEntryLimit(4);
  rig.RightClick(20, 20);
  ASSERT_EQ(GetFocus(), rig.EntryBox());
  EXPECT_EQ(TextOf(rig.EntryBox()), "0.0");
  // The letter, the \xE9 and the space are refused, the backspace removes the 7, and the zeros no
  // longer fit: "-1.5" already fills the limit of four.
  Type(rig.EntryBox(), "-x1\xE9.7\b5 00000");
  EXPECT_EQ(TextOf(rig.EntryBox()), "-1.5");
  PressEnter(rig.EntryBox());
  EXPECT_EQ(GainOf(rig), 0);
  EXPECT_TRUE(PumpUntil([&] { return !rig.EntryBox(); }));
  EXPECT_NEAR(GainOf(rig), -1.5, 1e-9);

  rig.editor->OpenTextEntry(*rig.mode, {}, {70, 10, 120, 30}, "",
                            rig.ParameterAt(EditorRig::kMode));
  // The point is refused for this parameter, though gain accepted one.
  Type(rig.EntryBox(), "+1.2");
  EXPECT_EQ(TextOf(rig.EntryBox()), "+12");
}

TEST(TextEntry, CommitsOrCancelsByHowTheUserLeavesIt) {
  const struct {
    const char* name;
    void (*leave)(EditorRig&);
    double expected;
  } cases[] = {
      {"click", [](EditorRig& r) { Click(r.Window(), 150, 80); }, 4},
      {"accelerator", [](EditorRig& r) { SendMessageA(r.EntryBox(), WM_COMMAND, 1 << 16, 0); }, 4},
      {"wheel", [](EditorRig& r) { SendMouse(r.Window(), WM_MOUSEWHEEL, 0, 0); }, 0},
      {"focus lost", [](EditorRig& r) { SetFocus(r.host.Get()); }, 0},
      {"click after the focus came back",
       [](EditorRig& r) {
         // Losing the focus gives up the text for good: the box survives when the focus returns
         // before the tick, yet the later click no longer commits the 4.
         SetFocus(r.host.Get());
         SetFocus(r.EntryBox());
         r.Tick();
         EXPECT_TRUE(r.EntryBox());
         Click(r.Window(), 150, 80);
       },
       0},
      {"editor closed",
       [](EditorRig& r) {
         // Enter has only scheduled the value. Closing the editor before the tick must drop it,
         // and opening again must not bring it back.
         PressEnter(r.EntryBox());
         r.editor->DestroyEditorWindow();
         r.editor->CreateEditorWindow(r.host.Get());
       },
       0},
  };
  for (const auto& c : cases) {
    EditorRig rig;
    rig.RightClick(20, 20);
    Type(rig.EntryBox(), "4");
    c.leave(rig);
    rig.Tick();
    EXPECT_FALSE(rig.EntryBox()) << c.name;
    EXPECT_NEAR(GainOf(rig), c.expected, 1e-9) << c.name;
  }
}

TEST(TextEntry, EscapeClosesTheBoxAndKeepsTheEditorOpenUnderEitherLoop) {
  for (const bool dialogLoop : {false, true}) {
    for (const bool freeText : {false, true}) {
      EditorRig rig;
      const std::string name = std::string(dialogLoop ? "dialog" : "plain") + " loop, " +
                               (freeText ? "free text" : "parameter");
      if (freeText) {
        rig.editor->OpenTextEntry(*rig.gain, {}, {10, 10, 60, 30}, "Old", nullptr);
      } else {
        rig.RightClick(20, 20);
        rig.gain->events.clear();
      }
      const HWND window = rig.Window();
      PressKeys(rig, {'4', VK_ESCAPE}, dialogLoop);
      rig.Tick();
      // A close request posted to the editor would arrive only here, so the window is checked
      // after this.
      PumpMessages();
      EXPECT_EQ(rig.host.FindEditor(), window) << name;
      EXPECT_EQ(rig.Window(), window) << name;
      EXPECT_FALSE(rig.EntryBox()) << name;
      EXPECT_EQ(GainOf(rig), 0) << name;
      EXPECT_THAT(rig.gain->events, testing::IsEmpty()) << name;
    }
  }
}

TEST(TextEntry, TypingAndEnterWorkUnderADialogLoop) {
  EditorRig rig;
  rig.RightClick(20, 20);
  PressKeys(rig, {'4', VK_RETURN}, true);
  rig.Tick();
  EXPECT_FALSE(rig.EntryBox());
  EXPECT_NEAR(GainOf(rig), 4, 1e-9);

  rig.gain->events.clear();
  rig.editor->OpenTextEntry(*rig.gain, {}, {10, 10, 60, 30}, "Old", nullptr);
  // These are virtual keys pressed without Shift, which is why the control receives "new" in small
  // letters.
  PressKeys(rig, {'N', 'E', 'W', VK_RETURN}, true);
  rig.Tick();
  EXPECT_FALSE(rig.EntryBox());
  EXPECT_THAT(rig.gain->events, testing::ElementsAre("new"));
  EXPECT_TRUE(rig.editor->HasOpenWindow());
}

TEST(TextEntry, HandsAtMost31CharactersOfFreeTextToTheControl) {
  EditorRig rig;
  rig.gain->SetTextEntryLimit(100);
  const std::string name = "A preset & its name, much too long to keep";
  // Tall enough for Enter to fit a second line in, in place of the selected text.
  rig.editor->OpenTextEntry(*rig.gain, {}, {0, 0, 199, 99}, name.c_str(), nullptr);
  // In a dialog the box is asked about the very message at hand, and has to claim Enter or the
  // dialog code would keep it.
  const MSG enter{rig.EntryBox(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
  EXPECT_TRUE(SendMessageA(enter.hwnd, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
              DLGC_WANTMESSAGE);
  PressEnter(rig.EntryBox());
  rig.Tick();
  EXPECT_THAT(rig.gain->events, testing::ElementsAre(name.substr(0, 31)));
}

TEST(TextEntry, KeepsItsColoursWhileTheEditorRepaintsAroundIt) {
  EditorRig rig;
  ASSERT_TRUE(rig.Shows(12, 28, RGB(100, 0, 0)));
  rig.gain->GetTextStyle().entryBackground = IArgb::Orange;
  rig.editor->OpenTextEntry(*rig.gain, {}, {10, 10, 40, 29}, "", nullptr);
  ASSERT_TRUE(rig.Shows(12, 28, RGB(255, 127, 0)));

  rig.editor->PushParameterToControls(EditorRig::kGain, 1, true);
  rig.editor->PushParameterToControls(EditorRig::kMode, 1, true);
  // Once the neighbour shows its new colour the repaint has reached the screen, so the box's pixel
  // can be read at once on the next line.
  EXPECT_TRUE(rig.Shows(80, 20, RGB(200, 0, 0)));
  EXPECT_EQ(ScreenColourAt(rig.Window(), 12, 28), RGB(255, 127, 0));

  // Gain has to be finished with its own redraw first. Otherwise that redraw, and not the closing
  // of the box, could restore the pixels beneath it.
  ASSERT_TRUE(PumpUntil([&] { return !rig.gain->NeedsRedraw(); }));
  rig.editor->CancelTextEntry();
  EXPECT_TRUE(rig.Shows(12, 28, RGB(200, 0, 0)));
  EXPECT_TRUE(rig.Shows(55, 28, RGB(200, 0, 0)));
}

}  // namespace
