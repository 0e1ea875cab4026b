/*
 * Opens the plug-in's editor in real windows and checks its place, its lifetime, its redrawing and
 * the way it reads keys. The RTASWindow fixture gives each plug-in an editor of 500 by 520 with a
 * ProbeControl over its upper part, so a click either reaches the control or lands on the bare
 * background. Tests drive the editor through RTASInstance, then inspect the native child window,
 * the control's notes or the messages that the host's window received.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include "framework/graphics/IGraphics.h"
#include "tests/framework/rtas/ProbePlug.h"
#include "tests/support/HostWindow.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fills the editor, and notes what happens to it.
struct ProbeControl : IControl {
  using IControl::IControl;

  bool Render(IGraphics& /*graphics*/) override { return ++renders > 0; }
  void HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) override {
    altAtPresses.push_back(keys.alt);
  }

  int renders = 0;
  std::vector<bool> altAtPresses;
};

// Null when the host's window has no such child, which the tests take as the sign that the editor
// is gone.
HWND ChildOf(const HostWindow& window) {
  return FindWindowExA(window.Get(), nullptr, "DrovaLocal", "DrovaCustomUI");
}

struct RTASWindow : RTASProbeTest {
  RTASWindow() {
    // The capture copies the fixture's factory before the assignment replaces it. Calling factory
    // by name inside the lambda would call the lambda itself without end.
    factory = [this, makePlug = factory] {
      auto made = makePlug();
      auto graphics = CreateGraphicsForPlug(*made, 500, 520, 25);
      graphics->AttachBackdropPanel({});
      graphics->AddControl(std::make_unique<ProbeControl>(plug, IBox{0, 0, 500, 260}, kCount));
      // Index 1, because the backdrop panel attached first takes index 0.
      control = static_cast<ProbeControl*>(graphics->ControlAt(1));
      made->BindGraphics(std::move(graphics));
      return made;
    };
    // Made only now, so that the plug-in comes from the replaced factory and control is set.
    instance.emplace(*host);
  }

  ProbeControl* control = nullptr;
  std::optional<RTASInstance> instance;
};

TEST_F(RTASWindow, SitsCentredAtTheBottomOfTheHostsWindow) {
  // For 600 by 700, x is (600 - 500) / 2 = 50 and y is 700 - 520 = 180. A smaller window gives
  // negative places: (399 - 500) / 2 is cut to -50, and 400 - 520 is -120.
  const struct {
    int width, height, x, y;
  } cases[] = {{600, 700, 50, 180}, {500, 520, 0, 0}, {399, 400, -50, -120}};
  for (const auto& c : cases) {
    const HostWindow window(c.width, c.height);
    EXPECT_EQ(instance->OpenEditor(window.Get()), kRTASNoError);
    RECT box = {};
    GetWindowRect(ChildOf(window), &box);
    // Converts from screen to client coordinates; the count of 2 treats the RECT as its two corner
    // points.
    MapWindowPoints(nullptr, window.Get(), reinterpret_cast<POINT*>(&box), 2);
    EXPECT_THAT(box, testing::FieldsAre(c.x, c.y, c.x + 500, c.y + 520));
    EXPECT_EQ(GetParent(window.FindEditor()), ChildOf(window));

    instance->CloseEditor();
    // Closing an editor that is already closed must do no harm.
    instance->CloseEditor();
    EXPECT_EQ(GetWindow(window.Get(), GW_CHILD), nullptr);
  }
  EXPECT_EQ(plug->openings, 3);
}

TEST_F(RTASWindow, LeavesNothingBehindWhenTheHostDoesNotCloseIt) {
  const HostWindow first;
  const HostWindow second;
  instance->OpenEditor(first.Get());
  // Opening in a second window must first take the editor out of the first.
  instance->OpenEditor(second.Get());
  EXPECT_EQ(ChildOf(first), nullptr);
  EXPECT_NE(second.FindEditor(), nullptr);

  instance.reset();
  EXPECT_EQ(ChildOf(second), nullptr);
}

TEST_F(RTASWindow, GivesTheHostTheErrorCodeWhenItCannotBeCreated) {
  // The temporary HostWindow is destroyed at the end of this statement, so the handle kept here is
  // already stale.
  const HWND gone = HostWindow().Get();
  EXPECT_EQ(instance->OpenEditor(gone), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(plug->openings, 0);

  const HostWindow window;
  EXPECT_EQ(instance->OpenEditor(window.Get()), kRTASNoError);
  instance->CloseEditor();
}

TEST_F(RTASWindow, RedrawsForTheHostAndShowsItsAutomationAndItsChunks) {
  const HostWindow window;
  instance->OpenEditor(window.Get());
  // Waits until the first painting is over, so that a redraw pending below can only come from the
  // host's request.
  ASSERT_TRUE(PumpUntil([&] { return control->renders > 0 && !control->NeedsRedraw(); }));
  instance->Call(&RTASRoutines::updateEditorView, HostRect{500, 0, 501, 1});
  EXPECT_TRUE(control->NeedsRedraw());

  instance->SetControl(3, INT_MAX);
  EXPECT_EQ(control->GetValue(), 1);
  instance->Load({0, 6, 0, 0});
  EXPECT_EQ(control->GetValue(), 0.5);
}

TEST_F(RTASWindow, ReadsAltAndTheAutomationKeysFromTheHostsKeyMap) {
  const HostWindow window;
  instance->OpenEditor(window.Get());
  const auto clickHolding = [&](std::initializer_list<int> keys, int y) {
    host->HoldKeys(keys);
    Click(window.FindEditor(), 10, y);
  };

  clickHolding({55}, 10);
  clickHolding({58, 59}, 10);
  // Key 55 alone does not count as Alt, while 58 and 59 together do.
  EXPECT_THAT(control->altAtPresses, ElementsAre(false, true));

  // At y = 400 the click is below the control, which ends at 260.
  clickHolding({55, 59}, 400);
  EXPECT_THAT(window.Received(WM_LBUTTONDOWN), IsEmpty()) << "the background has no parameter";
  clickHolding({55, 58, 59}, 10);
  EXPECT_EQ(window.Received(WM_LBUTTONDOWN).size(), 1U);
  EXPECT_EQ(instance->ControlUnderMouse(), 3);
  // Still 2: the press with 55, 58 and 59 went to the host's window and not to the control.
  EXPECT_EQ(control->altAtPresses.size(), 2U);
}

}  // namespace
