/*
 * Checks that a frame creates subviews from registered class names and passes them only the part
 * of an update that they cover.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/rtas/CPlugInView.h"

namespace {

struct RecordingView : CCustomView {
  void DrawArea(const HostRect& area) override { drawn.push_back(area); }

  std::vector<HostRect> drawn;
};

TEST(RTASViews, AreCreatedByClassNameAndDrawTheirPartOfAnAreaWhileEnabled) {
  CCustomView::RegisterViewClass("Recording", []() -> std::unique_ptr<CCustomView> {
    return std::make_unique<RecordingView>();
  });
  CNoResourceView frame;
  frame.SetSize(100, 100);
  // The whole name must match: "Record" is only a prefix of "Recording".
  EXPECT_EQ(frame.AddSubView("!Record[('NoID')]", 0, 0, 10, 10), nullptr);
  auto* const view =
      dynamic_cast<RecordingView*>(frame.AddSubView("!Recording[('NoID')]", 10, 20, 30, 40));
  ASSERT_NE(view, nullptr);

  // The view spans left 10 to 40 and top 20 to 60, which cuts this area to the one expected below.
  frame.Update({.top = 0, .left = 15, .bottom = 50, .right = 90});
  // Starts at 60, where the view ends, so nothing is left to draw.
  frame.Update({.top = 60, .left = 0, .bottom = 100, .right = 100});
  frame.SetEnabled(false);
  frame.Update({.top = 0, .left = 0, .bottom = 100, .right = 100});
  EXPECT_THAT(view->drawn,
              testing::ElementsAre(HostRect{.top = 20, .left = 15, .bottom = 50, .right = 40}));

  CCustomView::ForgetViewClasses();
  EXPECT_EQ(frame.AddSubView("!Recording[('NoID')]", 0, 0, 10, 10), nullptr);
}

}  // namespace
