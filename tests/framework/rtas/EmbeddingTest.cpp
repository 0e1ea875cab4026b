/*
 * Drives the editor through the host's routines while a recording editor, made by
 * CreateDrovaCustomUI at the end, takes the place of a real one. The recorder appends what it is
 * asked to sCalls, and sCreationFails makes its creation throw. Both live outside the fixture
 * because the creating function is handed nothing but the process, so the fixture's constructor
 * has to reset them for each test.
 */
#include <gmock/gmock.h>

#include <string>

#include "framework/rtas/DrovaProcess.h"
#include "tests/framework/rtas/ProbePlug.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kSystemError = 1407;

std::vector<std::string> sCalls;
bool sCreationFails = false;

/// An embedding of 300 by 200 pixels that has no window.
struct RecordingEditor : EditorInterface {
  using EditorInterface::EditorInterface;

  bool OpenEditor(void* /*window*/, int16_t /*left*/, int16_t /*top*/) override {
    sCalls.emplace_back("open");
    return true;
  }
  bool CloseEditor() override {
    sCalls.emplace_back("close");
    return true;
  }
  void DrawArea(int left, int top, int right, int bottom) override {
    // The order is left, top, right, bottom, unlike HostRect, which starts with top. The
    // expectations compare this printed form literally.
    sCalls.push_back("draw " + testing::PrintToString(std::array{left, top, right, bottom}));
  }
  void GetBounds(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) override {
    left = top = 0;
    right = 300;
    bottom = 200;
  }
  void HighlightControl(int /*control*/, int16_t /*highlighted*/, int16_t /*colour*/) override {}
  void FindControlAt(int /*x*/, int /*y*/, int& /*control*/) override {}
};

struct RTASEmbedding : RTASProbeTest {
  RTASEmbedding() {
    sCalls.clear();
    sCreationFails = false;
  }

  // Serves as a window by its address alone.
  int window = 0;
};

TEST_F(RTASEmbedding, GetsTheHostsRequestsToDrawWhileItHasAWindow) {
  const RTASInstance instance(*host);
  const HostRect area = {.top = 10, .left = 20, .bottom = 900, .right = 40};
  // The second round shows that a closed editor can be opened again. Opening draws the whole 300
  // by 200; the host's area is then cut to the editor, so a bottom of 900 becomes 200. The update
  // after closing must leave no trace.
  for (int opening = 0; opening < 2; ++opening) {
    instance.OpenEditor(&window);
    instance.Call(&RTASRoutines::updateEditorView, area);
    instance.CloseEditor();
    instance.Call(&RTASRoutines::updateEditorView, area);
    // The exchange empties the record, so the next round starts afresh.
    EXPECT_THAT(std::exchange(sCalls, {}), ElementsAre("open", "draw { 0, 0, 300, 200 }",
                                                       "draw { 20, 10, 40, 200 }", "close"));
  }
}

TEST_F(RTASEmbedding, ReportsThatItCannotBeMadeAndIsTriedAgainLater) {
  const RTASInstance instance(*host);
  sCreationFails = true;
  HostRect bounds;
  EXPECT_EQ(instance.Call(&RTASRoutines::getEditorBounds, bounds), int{kSystemError});
  EXPECT_EQ(instance.Call(&RTASRoutines::buildEditorView), kRTASFailed);
  instance.Call(&RTASRoutines::attachEditorWindow, reinterpret_cast<HostWindowPort*>(&window));
  EXPECT_THAT(sCalls, IsEmpty());

  sCreationFails = false;
  EXPECT_EQ(instance.Call(&RTASRoutines::buildEditorView), kRTASNoError);
  // The area of 999 by 999 is cut to 300 by 200.
  instance.Call(&RTASRoutines::updateEditorView, HostRect{0, 0, 999, 999});
  EXPECT_THAT(sCalls, ElementsAre("draw { 0, 0, 300, 200 }"));
}

TEST_F(RTASEmbedding, ClosesAndSendsTheHostItsTokenToBeResized) {
  const RTASInstance instance(*host);
  plug->ResizeEditorWindow(600, 400);
  EXPECT_THAT(host->tokens, IsEmpty()) << "there is no editor yet";
  EXPECT_EQ(plug->resizes, 0);

  instance.OpenEditor(&window);
  plug->ResizeEditorWindow(600, 400);
  EXPECT_EQ(sCalls.back(), "close");
  EXPECT_EQ(plug->resizes, 1);
  // The s suffix keeps the two zero bytes; a plain literal would end at the first of them.
  const std::string name = "\x01\x42\0\0"s;
  EXPECT_THAT(host->tokens, ElementsAre(name + "VTESSRNWNDGDcorP" + name + std::string(12, '\0') +
                                        "\x26\0\0\0"s));
}

}  // namespace

std::unique_ptr<EditorInterface> CreateDrovaCustomUI(DrovaProcess& process) {
  // The host gets this same number back as the result of getEditorBounds.
  if (sCreationFails) throw uint32_t{kSystemError};
  return std::make_unique<RecordingEditor>(process);
}
