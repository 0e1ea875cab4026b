// These tests are for ThreadSanitizer, which fails them on any race. To run one for longer, repeat
// it with --gtest_repeat.

#include <gtest/gtest.h>

#include <array>

#include "framework/Product.h"
#include "plugin/ZintraSeries.h"
#include "tests/abuse/Abuse.h"
#include "tests/support/WindowlessEditor.h"

namespace {

// Renders one block in place, as the audio thread does, with a random note.
void RenderBlock(DrovaBase& plug, Random& random) {
  // A click of input, then silence.
  std::array<float, 128> left{0.5F}, right{0.5F};
  float* const channels[] = {left.data(), right.data()};
  // The note is queued before the lock is taken, so this call overlaps with whatever the other
  // threads do under the lock.
  plug.ReceiveMidiEvent({0, 0x90, static_cast<uint8_t>(Below(128, random)), 100});

  // Held from here to the end, so that no other holder of the lock can come between binding the
  // buffers and rendering into them.
  const IMutexGuard guard(plug.GetLock());
  plug.SetOutputsConnected(1, 1, Below(8, random) > 0);
  plug.BindFloatInputBuffers(0, 2, channels);
  plug.BindFloatOutputBuffers(0, 2, channels);
  plug.ProcessToFloat(left.size());
  EXPECT_TRUE(AllFinite(left));
}

void Automate(DrovaBase& plug, Random& random) {
  const int index = Below(kParameterCount, random);
  const double normalized = AnyNormalized(random);
  const IMutexGuard guard(plug.GetLock());
  // The control and the parameter get the same value under one lock, so the two cannot be seen
  // apart by another holder of it.
  plug.GetEditor()->PushParameterToControls(index, normalized, /*isNormalized=*/true);
  plug.ParameterAt(index)->ApplyNormalized(normalized);
  plug.HandleParameterChange(index);
}

// The state is saved before the recall, so loading it afterwards replaces the preset just chosen.
// No lock is held across the steps and other threads may act in between, which is why no preset
// index is checked here.
void RecallAndReload(DrovaBase& plug, Random& random) {
  IStateChunk state;
  EXPECT_TRUE(plug.WriteStateChunk(state));
  EXPECT_TRUE(plug.RecallPreset(Below(plug.GetPresetCount(), random)));
  // Reading starts at 0 and returns the position reached, so equality with the size means that the
  // whole chunk was consumed.
  EXPECT_EQ(plug.ReadStateChunk(state, 0), state.GetSize());
  plug.RefreshParameterControls();
}

TEST(Threads, AudioAutomationStateAndEditorShareOneInstance) {
  ZintraSeries plug;
  RunBesideTheUser({[&](Random& random) { RenderBlock(plug, random); },
                    [&](Random& random) { Automate(plug, random); },
                    [&](Random& random) { RecallAndReload(plug, random); }},
                   100, [&](Random& random) { UseEditor(plug, random); });
}

TEST(Threads, InstancesAreMadeRunAndDeletedSideBySide) {
  RunSideBySide(4, [](int preset) {
    // The instance is created, used and destroyed on this one thread, so construction and
    // destruction overlap with those of the other three.
    const std::unique_ptr<DrovaBase> plug = CreatePlugInstance();
    Random random(preset);
    plug->RecallPreset(preset);
    for (int i = 0; i < 20; ++i) RenderBlock(*plug, random);
    WindowlessEditor::Of(*plug).Redraw();
    EXPECT_EQ(plug->GetCurrentPresetIndex(), preset);
  });
}

}  // namespace
