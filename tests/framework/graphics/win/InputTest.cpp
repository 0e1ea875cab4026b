/*
 * Sends raw window messages to a real editor window and checks what reaches its controls, its host
 * window and the host's record of calls. Each test builds its own EditorRig, drives it through
 * SendMouse, Click or SendMessageA, and then compares the event strings the gain control noted or
 * the messages the host window received. Where behaviour depends on the host, a SettableHooks
 * object is attached and its fields are changed between messages.
 */
#include <windows.h>

#include <commctrl.h>
#include <gmock/gmock.h>

#include "tests/framework/graphics/win/EditorRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HostCall::EKind;

// Vector equality makes this strict: one begin and one end for gain, in that order, with no value
// in between and no second end.
const std::vector<HostCall> kOneEdit{{BeginEdit, EditorRig::kGain}, {EndEdit, EditorRig::kGain}};

// Alt is reported as held by the host at all times, so a click without Alt in the key table shows
// whether the editor really asked the host.
struct SettableHooks : IHostHooks {
  EAltKeySource GetAltKeySource() const override { return altSource; }
  bool IsAltDownInHost() const override { return true; }
  bool ForwardsOwnerDraw() const override { return forwards; }
  bool IsAutomationClick() const override { return automation; }

  EAltKeySource altSource = EAltKeySource::MessageQueue;
  bool forwards = false;
  bool automation = false;
};

TEST(EditorInput, ADragGoesOnOutsideTheWindow) {
  EditorRig rig;
  SendMouse(rig.Window(), WM_LBUTTONDOWN, 20, 15, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(GetCapture(), rig.Window());
  // Negative and oversized positions must survive being packed into 16-bit halves of the message,
  // so they have to be read back as signed numbers.
  SendMouse(rig.Window(), WM_MOUSEMOVE, -30, 900, MK_LBUTTON);
  SendMouse(rig.Window(), WM_LBUTTONUP, -31, -2);
  EXPECT_FALSE(GetCapture());
  EXPECT_EQ(rig.calls, kOneEdit);

  SendMouse(rig.Window(), WM_LBUTTONDBLCLK, 21, 16, MK_LBUTTON);
  // Wheel messages carry screen positions, unlike the other mouse messages. The editor's corner is
  // at 20,30 on the screen, so this is 12,13 inside it, and -250 divided by the 120 of one notch
  // gives -2 whole steps.
  SendMouse(rig.Window(), WM_MOUSEWHEEL, 20 + 12, 30 + 13, MAKEWPARAM(0, -250));
  EXPECT_THAT(rig.gain->events, ElementsAre("shift down 20,15", "drag -30,900", "up -31,-2",
                                            "double 21,16", "wheel -2 12,13"));
}

TEST(EditorInput, AnEditEndsOnceHoweverTheDragIsCutShort) {
  const std::function<void(EditorRig&)> interruptions[] = {
      [](EditorRig& rig) { SetCapture(rig.host.Get()); },
      [](EditorRig& rig) { SendMessageA(rig.Window(), WM_CANCELMODE, 0, 0); },
      [](EditorRig& rig) { rig.editor->DestroyEditorWindow(); },
      [](EditorRig& rig) { DestroyWindow(rig.host.Get()); },
  };
  // A fresh rig for each case is needed because two of the interruptions destroy the window.
  for (const auto& interrupt : interruptions) {
    EditorRig rig;
    SendMouse(rig.Window(), WM_LBUTTONDOWN, 20, 15, MK_LBUTTON);
    interrupt(rig);
    EXPECT_EQ(rig.calls, kOneEdit) << &interrupt - interruptions;
    // The late button release must not close the edit a second time.
    SendMouse(rig.Window(), WM_LBUTTONUP, 20, 15);
    EXPECT_EQ(rig.calls, kOneEdit) << &interrupt - interruptions;
  }
}

TEST(EditorInput, AMiddleClickLeavesNeitherAnEditNorTheCaptureBehind) {
  EditorRig rig;
  SendMouse(rig.Window(), WM_MBUTTONDOWN, 20, 15, MK_MBUTTON);
  SendMouse(rig.Window(), WM_MBUTTONUP, 20, 15);
  EXPECT_EQ(rig.calls, kOneEdit);
  EXPECT_FALSE(GetCapture());
}

TEST(EditorInput, KeysGoToTheControlUnderThePointerAndTheRestToTheHost) {
  EditorRig rig;
  SetCursorPos(20 + 15, 30 + 25);
  // The expected codes show the numbering: digits start at 5, so '9' is 5 + 9 = 14, and letters at
  // 15, so 'Z' is 15 + 25 = 40. Space is code 0 and goes both to the control and to the host,
  // while F1 and the numeric pad key go to the host alone.
  for (const int key : {VK_UP, VK_RIGHT, int{'9'}, int{'Z'}, VK_SPACE, VK_F1, VK_NUMPAD1}) {
    SendMessageA(rig.Window(), WM_KEYDOWN, key, 0);
  }
  SendMessageA(rig.Window(), WM_KEYUP, 'Z', 0);
  SetCursorPos(700, 600);
  EXPECT_THAT(rig.gain->events, ElementsAre("key 1 15,25", "key 4 15,25", "key 14 15,25",
                                            "key 40 15,25", "key 0 15,25"));
  std::vector<WPARAM> passedOn;
  for (const auto& message : rig.host.Received(WM_KEYDOWN)) passedOn.push_back(message.wParam);
  EXPECT_THAT(passedOn, ElementsAre(VK_SPACE, VK_F1, VK_NUMPAD1));
  EXPECT_EQ(rig.host.Received(WM_KEYUP).size(), 1U);
}

TEST(EditorInput, AltIsReadWhereTheBindingSays) {
  const struct {
    EAltKeySource source;
    bool downInQueue;
    const char* expected;
  } cases[] = {{EAltKeySource::MessageQueue, true, "alt down 20,15"},
               {EAltKeySource::MessageQueue, false, "down 20,15"},
               {EAltKeySource::Keyboard, true, "down 20,15"},
               {EAltKeySource::Host, false, "alt down 20,15"}};
  // Declared before the rig so that it is destroyed after the editor that holds its address.
  SettableHooks hooks;
  EditorRig rig;
  rig.editor->SetHostHooks(&hooks);
  for (const auto& c : cases) {
    hooks.altSource = c.source;
    // This table belongs to the calling thread and does not move the real keys. That is why the
    // Keyboard case expects no Alt although the table says it is down. The last case leaves the
    // table clear for later tests.
    BYTE keys[256] = {};
    keys[VK_MENU] = c.downInQueue ? 0x80 : 0;
    SetKeyboardState(keys);
    rig.gain->events.clear();
    Click(rig.Window(), 20, 15);
    EXPECT_EQ(rig.gain->events.at(0), c.expected) << &c - cases;
  }
}

TEST(EditorInput, AutomationClicksAndOwnerDrawingGoToTheHostThatAsksForThem) {
  SettableHooks hooks;
  EditorRig rig;
  rig.editor->SetHostHooks(&hooks);
  SetWindowPos(rig.Window(), nullptr, 7, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  MEASUREITEMSTRUCT item{};
  for (const bool forwards : {false, true}) {
    hooks.forwards = forwards;
    SendMessageA(rig.Window(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(rig.host.Received(WM_MEASUREITEM).size(), size_t{forwards});
  }

  hooks.automation = true;
  // There is no control at this point, so the click is not passed on; the single message counted
  // below comes from the press on the mode control.
  Click(rig.Window(), 150, 80);
  SendMouse(rig.Window(), WM_LBUTTONDOWN, 80, 15, MK_LBUTTON);
  const auto clicks = rig.host.Received(WM_LBUTTONDOWN);
  ASSERT_EQ(clicks.size(), 1U);
  // The position is converted to the parent's coordinates: 80 + 7 = 87 and 15 + 40 = 55, from the
  // place given to the window above.
  EXPECT_EQ(clicks[0].lParam, MAKELPARAM(87, 55));
  EXPECT_EQ(rig.editor->TakeAutomationTarget(), EditorRig::kMode);
  EXPECT_THAT(rig.mode->events, IsEmpty());
  EXPECT_THAT(rig.calls, IsEmpty());
}

TEST(EditorInput, TheTooltipHasTheTextOfTheControlThatThePointerRestsOn) {
  EditorRig rig;
  rig.gain->SetTooltip("Louder");
  rig.editor->SetOverHandling(true);
  rig.editor->SetTooltipsEnabled(true);
  rig.editor->CreateEditorWindow(rig.host.Get());
  const auto tipAfter = [&](std::initializer_list<UINT> messages, int x) {
    for (const UINT message : messages) SendMouse(rig.Window(), message, x, 15);
    // Starts empty so that an answer without text reads as "".
    char text[80] = "";
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = rig.Window();
    tool.uId = reinterpret_cast<UINT_PTR>(rig.Window());
    tool.lpszText = text;
    SendMessageA(FindWindowA(TOOLTIPS_CLASSA, nullptr), TTM_GETTEXTA, sizeof text,
                 reinterpret_cast<LPARAM>(&tool));
    return std::string(text);
  };
  EXPECT_EQ(tipAfter({WM_MOUSEMOVE, WM_MOUSEHOVER}, 20), "Louder");
  EXPECT_EQ(tipAfter({WM_MOUSEMOVE, WM_MOUSEHOVER}, 80), "");
  EXPECT_EQ(tipAfter({WM_MOUSEMOVE, WM_MOUSEHOVER, WM_MOUSELEAVE}, 20), "");
}

}  // namespace
