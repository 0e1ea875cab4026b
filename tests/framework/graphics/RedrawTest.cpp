#include <atomic>
#include <thread>

#include "framework/graphics/IBitmapControl.h"
#include "tests/framework/graphics/EditorFixture.h"

namespace {

using Redraw = EditorFixture;

TEST(IBox, OverlapsABoxThatTouchesItsRightEdgeButNotTheReverse) {
  constexpr IBox kFirst{0, 0, 10, 10};
  constexpr IBox kSecond{10, 0, 20, 10};
  EXPECT_TRUE(kFirst.Overlaps(kSecond));
  EXPECT_FALSE(kSecond.Overlaps(kFirst));
  EXPECT_FALSE(IBox{}.Overlaps(kFirst));
  EXPECT_EQ(kFirst.Intersection(kSecond), (IBox{10, 0, 10, 10}));
  EXPECT_EQ(IBox{}.Union(kSecond), kSecond);
  EXPECT_EQ((IBox{3, 3, 3, 3}).Union(kSecond), (IBox{3, 0, 20, 10}));
}

TEST_F(Redraw, AnEditorWithoutControlsCopiesNothing) {
  EXPECT_EQ(editor.GetFramesPerSecond(), 25);
  EXPECT_TRUE(editor.RedrawArea(kWholeEditor));
  EXPECT_TRUE(editor.shownArea.IsEmpty());
}

TEST_F(Redraw, FullOverlapDrawsWhatTouchesTheDirtyAreaOnceAndCleansEveryControl) {
  AddProbe("back", kWholeEditor);
  AddProbe("before", {0, 10, 10, 20});
  Probe& first = AddProbe("first", {10, 10, 20, 20});
  Probe& second = AddProbe("second", {15, 15, 30, 30});
  AddProbe("after", {30, 10, 40, 20});
  AddProbe("hidden", {10, 10, 20, 20}).SetHidden(true);
  editor.Redraw();
  editor.Redraw();
  log.clear();

  first.MarkDirty(false);
  second.MarkDirty(false);
  EXPECT_EQ(editor.Redraw(), (IBox{10, 10, 30, 30}));
  EXPECT_EQ(TakeLog(), (Log{"back", "first", "second", "after"}));
  EXPECT_TRUE(editor.Redraw().IsEmpty());
}

TEST_F(Redraw, PerControlModeDrawsEachDirtyControlWithWhatLiesUnderAndOverIt) {
  AddProbe("back", kWholeEditor);
  Probe& under = AddProbe("under", {10, 10, 20, 20});
  Probe& over = AddProbe("over", {15, 15, 30, 30});
  Probe& apart = AddProbe("apart", {50, 50, 60, 60});
  apart.SetHidden(true);
  editor.SetFullOverlapRedraw(false);

  editor.Redraw();
  EXPECT_EQ(TakeLog(), (Log{"back", "under", "over"}));

  // The hidden control is still dirty, and what lies under it is drawn in its place.
  under.MarkDirty(false);
  over.MarkDirty(false);
  EXPECT_EQ(editor.Redraw(), (IBox{10, 10, 60, 60}));
  EXPECT_EQ(TakeLog(), (Log{"back", "under", "over", "back", "under", "over", "back"}));
}

TEST_F(Redraw, AValueFromThePlugInIsDrawnTwiceButAnEqualOneNotAtAll) {
  AddProbe("meter", {0, 0, 5, 5});
  editor.Redraw();
  const auto drawsAfter = [&](double value) {
    log.clear();
    editor.PushValueToControl(0, value);
    for (int i = 0; i < 4; ++i) editor.Redraw();
    return log.size();
  };
  EXPECT_EQ(drawsAfter(0.25), 0U) << "the first value only sets the default";
  EXPECT_EQ(drawsAfter(0.5), 2U);
  EXPECT_EQ(drawsAfter(0.5), 0U);
  EXPECT_EQ(plug.calls, Calls{});
}

TEST_F(Redraw, ResizingEndsTheDragDeletesTheControlsAndTellsTheHost) {
  AddProbe("knob", {0, 0, 10, 10}, kLevel);
  editor.DispatchMouseDown(5, 5, kLeft);
  editor.SetEditorSize(200, 150);

  EXPECT_EQ(plug.calls, (Calls{Begin(kLevel), End(kLevel), {TestBinding::Resize}}));
  EXPECT_EQ(editor.GetControlCount(), 0);
  editor.AttachBackdropPanel(IArgb::Red);
  editor.Redraw();
  EXPECT_EQ(Ink(), (IBox{0, 0, 200, 150}));
}

// It takes ThreadSanitizer to see a field that is not atomic.
TEST_F(Redraw, ShowsTheLastValueThatAnotherThreadPushedWhileItDrew) {
  auto& meter = Add<IBitmapControl>(0, 0, kLevel, MakeStrip(4, 4, 11));
  meter.AddAuxParam(kPitch);
  std::atomic<bool> done = false;
  std::thread host([&] {
    for (int i = 0; i <= 1000; ++i) {
      editor.SetParamControlsGrayed(kLevel, i % 2 == 1);
      editor.SetParamControlsHidden(kLevel, i % 2 == 1);
      editor.PushParameterToControls(kPitch, i, /*isNormalized=*/false);
      editor.PushParameterToControls(kLevel, i / 1000.0, /*isNormalized=*/true);
    }
    done = true;
  });
  while (!done) editor.Redraw();
  host.join();

  editor.Redraw();
  EXPECT_EQ(FrameAt(0, 0), 11);
}

}  // namespace
