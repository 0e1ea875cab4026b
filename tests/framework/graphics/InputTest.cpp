#include <functional>

#include "tests/framework/graphics/EditorFixture.h"

namespace {

/// A background, a knob at (15, 15), a menu at (35, 15) and an unbound button at (55, 15).
class Input : public EditorFixture {
 protected:
  explicit Input(EApiKind api = EApiKind::Standalone) : EditorFixture(api) {
    AddProbe("back", kWholeEditor);
    knob = &AddProbe("knob", {10, 10, 20, 20}, kLevel);
    AddProbe("menu", {30, 10, 40, 20}, kMode).SetPromptingDisabled(false);
    AddProbe("button", {50, 10, 60, 20});
  }

  Probe* knob;
};

class InputInVST3 : public Input {
 protected:
  InputInVST3() : Input(EApiKind::VST3) {}
};

TEST_F(Input, FindsTheTopmostControlThatIsNeitherHiddenNorGrayed) {
  Probe& cover = AddProbe("cover", {10, 10, 20, 20});
  EXPECT_EQ(editor.FindControlAt(10, 10), 4);
  EXPECT_EQ(editor.FindControlAt(20, 10), 0);
  EXPECT_EQ(editor.FindControlAt(100, 10), IGraphics::kNoControl);

  cover.SetHidden(true);
  EXPECT_EQ(editor.FindControlAt(10, 10), 1);
  knob->SetGrayed(true);
  EXPECT_EQ(editor.FindControlAt(10, 10, /*overMode=*/true), 0);
  knob->SetHoverWhileGrayed(true);
  EXPECT_EQ(editor.FindControlAt(10, 10, /*overMode=*/true), 1);
  EXPECT_EQ(editor.FindControlAt(10, 10), 0);
}

TEST_F(Input, APressedControlKeepsTheMouseOutsideTheEditorUntilTheRelease) {
  editor.DispatchMouseDown(15, 15, kLeft);
  editor.DispatchMouseDrag(35, 12, kLeft);
  editor.DispatchMouseDrag(35, 12, kLeft);
  editor.DispatchMouseDrag(-100, 500, kLeft);
  EXPECT_EQ(TakeCalls(), Calls{Begin(kLevel)});
  editor.DispatchMouseUp(-100, 500, {});
  editor.DispatchMouseDrag(15, 15, kLeft);

  EXPECT_EQ(log, (Log{"knob down", "knob drag 20,-3", "knob drag -135,488", "knob up"}));
  EXPECT_EQ(plug.calls, Calls{End(kLevel)});
}

TEST_F(Input, EveryEditThatIsBegunIsEndedOnceHoweverTheGestureStops) {
  const auto pressKnob = [&] { editor.DispatchMouseDown(15, 15, kLeft); };
  const struct {
    const char* name;
    std::function<void()> gesture;
    Calls expected;
  } cases[] = {
      {"middle press", [&] { editor.DispatchMouseDown(15, 15, {}); }, {Begin(kLevel), End(kLevel)}},
      {"dismissed menu",
       [&] { editor.DispatchMouseDown(35, 15, kRight); },
       {Begin(kMode), End(kMode)}},
      {"capture lost",
       [&] {
         pressKnob();
         editor.DispatchCaptureLost();
       },
       {Begin(kLevel), End(kLevel)}},
      {"capture ended",
       [&] {
         pressKnob();
         editor.EndMouseCapture();
       },
       {Begin(kLevel), End(kLevel)}},
      {"second button",
       [&] {
         pressKnob();
         editor.Click(55, 15, kRight);
       },
       {Begin(kLevel), End(kLevel)}},
      {"double click", [&] { editor.DispatchDoubleClick(15, 15, kLeft); }, {}},
      {"release from elsewhere", [] {}, {}},
  };
  for (const auto& c : cases) {
    c.gesture();
    EXPECT_EQ(TakeCalls(), c.expected) << c.name;
    editor.DispatchMouseUp(15, 15, {});
    editor.DispatchCaptureLost();
    EXPECT_EQ(TakeCalls(), Calls{}) << c.name;
  }
}

TEST_F(Input, AChoiceFromAPopupMenuReachesTheHostInsideTheEdit) {
  editor.menuChoice = 2;
  editor.whileModal = [&] { editor.DispatchMouseUp(35, 15, {}); };
  editor.DispatchMouseDown(35, 15, kRight);
  EXPECT_EQ(plug.calls, (Calls{Begin(kMode), Value(kMode, 1), End(kMode)}));
}

TEST_F(Input, AControlIsReleasedWhenTheCaptureIsLost) {
  editor.DispatchMouseDown(55, 15, kLeft);
  editor.DispatchCaptureLost();
  editor.DispatchMouseDrag(56, 16, kLeft);
  EXPECT_EQ(log, (Log{"button down", "button up"}));
}

TEST_F(Input, ADoubleClickCapturesOnlyAControlThatTakesItAsAClick) {
  EXPECT_FALSE(editor.DispatchDoubleClick(15, 15, kLeft));
  knob->SetDoubleClickAsClick(true);
  EXPECT_TRUE(editor.DispatchDoubleClick(15, 15, kLeft));
  editor.DispatchMouseDrag(90, 15, kLeft);
  EXPECT_EQ(log, (Log{"knob down", "knob drag 75,0"}));
}

TEST_F(InputInVST3, TheRightButtonOpensTheHostsMenuForAParameterOnly) {
  editor.DispatchMouseDown(15, 15, kRight);
  editor.DispatchMouseDrag(16, 16, kRight);
  editor.Click(55, 15, kRight);
  EXPECT_EQ(plug.calls, (Calls{{TestBinding::ParameterMenu, kLevel}}));
  EXPECT_EQ(log, (Log{"button down", "button up"}));
}

TEST_F(Input, APressThatTheHostTakesReachesNoControlAndBeginsNoEdit) {
  struct : IHostHooks {
    bool OfferClickToHost(int paramIndex, const IMouseKeys& keys) override {
      offered.push_back(paramIndex);
      return keys.alt;
    }
    std::vector<int> offered;
  } hooks;
  editor.SetHostHooks(&hooks);

  editor.DispatchMouseDown(15, 15, {.left = true, .alt = true});
  editor.DispatchMouseDrag(16, 16, kLeft);
  EXPECT_EQ(log, Log{});
  editor.Click(55, 15);
  editor.Click(35, 15);
  editor.SetHostHooks(nullptr);
  editor.Click(15, 15, {.left = true, .alt = true});

  EXPECT_EQ(hooks.offered, (std::vector<int>{kLevel, kMode}));
  EXPECT_EQ(plug.calls, (Calls{Begin(kMode), End(kMode), Begin(kLevel), End(kLevel)}));
}

TEST_F(Input, KeysOverTheBackgroundGoToTheFallbackControl) {
  EXPECT_FALSE(editor.DispatchKey(90, 90, EKeyCode::Space));
  editor.SetKeyFallbackControl(std::make_unique<Probe>(&plug, log, "spare", IBox{}, kNoParameter));
  EXPECT_TRUE(editor.DispatchKey(90, 90, EKeyCode::Space));
  EXPECT_TRUE(editor.DispatchKey(-1, -1, EKeyCode::Space));
  EXPECT_FALSE(editor.DispatchKey(15, 15, EKeyCode::Up));
  EXPECT_EQ(log, (Log{"spare key", "spare key", "knob key"}));
}

TEST_F(Input, ANewControlIsHoveredBeforeThePreviousOneIsLeft) {
  EXPECT_FALSE(editor.DispatchMouseOver(15, 15, {}));
  editor.SetOverHandling(true);
  for (const int x : {15, 16, -5, 35}) EXPECT_TRUE(editor.DispatchMouseOver(x, 15, {}));
  EXPECT_EQ(TakeLog(), (Log{"knob over", "knob over", "menu over", "knob leave"}));

  editor.DispatchMouseLeave();
  editor.DispatchMouseOver(15, 15, {});
  EXPECT_EQ(log, (Log{"back leave", "knob leave", "menu leave", "button leave", "knob over"}));
}

TEST_F(Input, TheAutomationTargetIsHandedOutOnce) {
  for (const int x : {-1, 0, 55}) EXPECT_EQ(editor.NoteAutomationTarget(x, 15), kNoParameter) << x;
  EXPECT_EQ(editor.NoteAutomationTarget(35, 15), kMode);
  EXPECT_EQ(editor.TakeAutomationTarget(), kMode);
  EXPECT_EQ(editor.TakeAutomationTarget(), kNoParameter);
}

}  // namespace
