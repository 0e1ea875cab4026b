// Hosts whose threads wait for one another. Were the plug-in to call such a host while holding its
// own lock, the host's call could wait for a thread that waits for that lock.

#include <gmock/gmock.h>

#include <functional>

#include "tests/framework/Plugs.h"
#include "tests/framework/rtas/ProbePlug.h"
#include "tests/support/AudioThread.h"
#include "tests/support/ScratchFolder.h"

namespace {

using RTASHostThreads = RTASProbeTest;

constexpr int kFrames = 64;

TEST_F(RTASHostThreads, AHostThatWaitsForABlockHearsOfEditsPresetsChunksAndLoadedFiles) {
  const RTASInstance instance(*host);
  const ScratchFolder folder;
  FakeEditor& editor = FakeEditor::BindTo(*plug);
  SaveBankWithThirdProgramDamaged(editor, folder);
  const struct {
    const char* source;
    std::function<void()> change;
  } cases[] = {{"an edit in the editor", [&] { plug->SetParameterFromGUI(kCount, 1); }},
               {"a preset's values", [&] { plug->SendAllParametersToHost(); }},
               {"a restored chunk",
                [&] {
                  EXPECT_EQ(instance.Load(ChunkRecord{0.5, 3, 2, 0}), 0);
                }},
               {"a bank loaded in part", [&] { EXPECT_FALSE(plug->LoadFxbBank()); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    AudioThread audio(
        [&] { instance.Render(RTASInstance::Channels(2, std::vector<float>(kFrames)), 2); });
    int timeouts = 0;
    host->beforeTakingReport = [&] {
      if (!audio.AwaitNextBlock()) ++timeouts;
    };
    host->TakeReports();
    c.change();
    host->beforeTakingReport = nullptr;
    EXPECT_THAT(host->TakeReports(),
                testing::Contains(ControlReport{Changed, ControlOf(kCount),
                                                instance.ControlValue(ControlOf(kCount))}));
    EXPECT_EQ(timeouts, 0);
  }
}

}  // namespace
