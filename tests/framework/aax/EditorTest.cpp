/*
 * Drives the AAX editor without a real window and watches what reaches the host. A click on a
 * parameter is first offered to the container, and only if that declines does it become a touch, a
 * value and a release on the track. The other tests take away the container or the effect while
 * the GUI lives on.
 */
#include <gmock/gmock.h>

#include "tests/framework/aax/ProbePlug.h"
#include "tests/support/WindowlessEditor.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// The GUI is declared after the container and so is destroyed before it. The parent only lends its
// address as a window handle.
struct AAXEditor : ProbeSession {
  AAXEditor() { gui->SetViewContainer(&container); }

  int parent = 0;
  FakeContainer container{&parent};
  ACFHandle<AAX_IEffectGUI> gui = track.MakeGUI();
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
};

TEST_F(AAXEditor, AClickThatTheHostDeclinesEditsTheParameterInsideAGesture) {
  editor.Click(10, 10);
  EXPECT_THAT(container.offers, ElementsAre("3:0"));
  EXPECT_THAT(track.told, ElementsAre("touch 3", "value 3", "release 3"));
  EXPECT_EQ(track.ValueOf("3"), 1);
}

TEST_F(AAXEditor, AClickThatTheHostTakesNeitherEditsNorDrags) {
  container.takesClicks = true;
  const std::vector<uint8_t> state = track.Save();
  editor.Drag(10, 10, 5, 5);
  EXPECT_TRUE(track.told.empty());
  EXPECT_EQ(track.Save(), state);
}

TEST_F(AAXEditor, OffersOnlyClicksOnParametersWithTheKeysOfBothSides) {
  editor.Click(60, 10);
  editor.Click(10, 10, {.right = true, .shift = true, .ctrl = true});
  container.modifiers = 2;
  editor.Click(10, 10, {.left = true, .alt = true});
  // The right button is 16, Ctrl 8 and Shift 1, which makes 25. For the second click the
  // container's own 2 joins Alt's 4. The click at 60 hits no parameter and is not offered.
  EXPECT_THAT(container.offers, ElementsAre("3:25", "3:6"));
}

TEST_F(AAXEditor, ForgetsTheContainerWhenItIsTakenAway) {
  plug.ResizeEditorWindow(300, 200);
  gui->SetViewContainer(nullptr);
  EXPECT_FALSE(editor.HasOpenWindow());
  plug.ResizeEditorWindow(1, 1);
  editor.Click(10, 10);
  // Height comes first in the record. The 1 by 1 request came when there was no container and went
  // nowhere.
  EXPECT_THAT(container.sizeRequests, ElementsAre(Pair(200, 300)));
  EXPECT_EQ(plug.resizes, 1);
  EXPECT_TRUE(container.offers.empty());

  gui->SetViewContainer(&container);
  EXPECT_EQ(editor.EditorWindowHandle(), &parent);
  gui.reset();
  EXPECT_FALSE(editor.HasOpenWindow());
}

TEST_F(AAXEditor, ReportsItsSizeEvenAfterTheHostReleasedTheEffect) {
  track.effect.reset();
  AAXPoint size;
  EXPECT_EQ(gui->ReportViewSize(size), 0);
  EXPECT_THAT(size, testing::FieldsAre(520, 500));
}

TEST_F(AAXEditor, WithoutAnEffectItOpensNothingAndReportsNoSize) {
  track.effect.reset();
  const ACFHandle<AAX_IEffectGUI> orphan = track.MakeGUI();
  // The calls succeed without an effect but must leave the size as the caller set it.
  AAXPoint size{1, 2};
  EXPECT_EQ(orphan->SetViewContainer(&container), 0);
  EXPECT_EQ(orphan->ReportViewSize(size), 0);
  EXPECT_THAT(size, testing::FieldsAre(1, 2));
}

}  // namespace
