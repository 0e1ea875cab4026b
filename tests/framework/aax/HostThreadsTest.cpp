// Hosts whose threads wait for one another. Were the plug-in to call such a host while holding its
// own lock, the host's call could wait for a thread that waits for that lock.

#include <gmock/gmock.h>

#include <functional>

#include "tests/framework/aax/ProbePlug.h"
#include "tests/support/AudioThread.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowlessEditor.h"

namespace {

using AAXHostThreads = ProbeSession;

constexpr int kFrames = 64;

TEST_F(AAXHostThreads, AHostThatWaitsForABlockIsToldOfEditsPresetsAndLoadedFiles) {
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  const ScratchFolder folder;
  editor.chosenFile = folder.PathOf("a.fxp");
  UseFileMenu(kSaveProgram);
  const struct {
    const char* source;
    std::function<void()> edit;
    const char* firstTold;
  } cases[] = {{"a click in the editor", [&] { editor.Click(10, 10); }, "touch 3"},
               {"a preset's values", [&] { plug.SendAllParametersToHost(); }, "value 1"},
               {"a loaded program", [&] { UseFileMenu(kLoadProgram); }, "value 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    track.told.clear();
    AudioThread audio([&] { track.Render(Channels(2, std::vector<float>(kFrames))); });
    int timeouts = 0;
    // The track calls this before it takes each message, on the thread that made the edit. A block
    // must get through in the meantime, which it can't if the plug-in still holds a lock that
    // rendering needs. Timeouts are counted here and checked once the edit is over.
    track.beforeTaking = [&] {
      if (!audio.AwaitNextBlock()) ++timeouts;
    };
    c.edit();
    // The callback refers to the audio thread and the counter, which end with this round.
    track.beforeTaking = nullptr;
    ASSERT_FALSE(track.told.empty());
    EXPECT_EQ(track.told.front(), c.firstTold);
    EXPECT_EQ(timeouts, 0);
  }
}

TEST_F(AAXHostThreads, ABlockGetsTheHostsServicesWhileItsEditorHoldsTheirLock) {
  HostServiceLock hostLock;
  int timeouts = 0;
  // Laid out before the hook is set, because the constructor asks for the output stem format and
  // that is a service too.
  AAXTrack::Block block(track, Channels(2, std::vector<float>(kFrames)), {});
  track.inRenderService = [&] {
    if (!hostLock.WaitInService()) ++timeouts;
  };
  {
    const AudioThread audio([&] { block.Run(); });
    for (const double value : {0.25, 0.5}) {
      EXPECT_TRUE(
          hostLock.CallWhileAServiceWaits([&] { EXPECT_EQ(track.Automate("3", value), 0); }));
    }
  }
  // The audio thread calls this hook, so it is cleared only after that thread's scope has closed.
  track.inRenderService = nullptr;
  EXPECT_EQ(timeouts, 0);
  EXPECT_NEAR(track.ValueOf("3"), 0.5, 1e-9);
}

}  // namespace
