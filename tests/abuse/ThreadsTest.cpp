// These tests are for ThreadSanitizer, which fails them on any race. To run one for longer, repeat
// it with --gtest_repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "framework/Product.h"
#include "plugin/ZintraSeries.h"
#include "tests/support/WindowlessEditor.h"

namespace {

using Random = std::minstd_rand;

int Below(int limit, Random& random) { return static_cast<int>(random() % limit); }

void RenderBlock(DrovaBase& plug, Random& random) {
  std::array<float, 128> left{0.5F}, right{0.5F};
  float* const channels[] = {left.data(), right.data()};
  plug.ReceiveMidiEvent({0, 0x90, static_cast<uint8_t>(Below(128, random)), 100});

  const IMutexGuard guard(plug.GetLock());
  plug.SetOutputsConnected(1, 1, Below(8, random) > 0);
  plug.BindFloatInputBuffers(0, 2, channels);
  plug.BindFloatOutputBuffers(0, 2, channels);
  plug.ProcessToFloat(left.size());
  EXPECT_TRUE(std::ranges::all_of(left, [](float sample) { return std::isfinite(sample); }));
}

void Automate(DrovaBase& plug, Random& random) {
  const int index = Below(kParameterCount, random);
  const double normalized = Below(101, random) / 100.0;
  const IMutexGuard guard(plug.GetLock());
  plug.GetEditor()->PushParameterToControls(index, normalized, /*isNormalized=*/true);
  plug.ParameterAt(index)->ApplyNormalized(normalized);
  plug.HandleParameterChange(index);
}

void RecallAndReload(DrovaBase& plug, Random& random) {
  IStateChunk state;
  EXPECT_TRUE(plug.WriteStateChunk(state));
  EXPECT_TRUE(plug.RecallPreset(Below(plug.GetPresetCount(), random)));
  EXPECT_EQ(plug.ReadStateChunk(state, 0), state.GetSize());
  plug.RefreshParameterControls();
}

void UseEditor(DrovaBase& plug, Random& random) {
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  const int x = Below(editor.GetWidth(), random);
  const int y = Below(editor.GetHeight(), random);
  editor.menuChoice = Below(2, random);
  editor.DispatchMouseOver(x, y, {});
  editor.Drag(x, y, 5, -20);
  editor.EnterText("12");
  plug.ModifyCurrentPreset("renamed");
  editor.Redraw();
}

TEST(Threads, AudioAutomationStateAndEditorShareOneInstance) {
  ZintraSeries plug;
  std::atomic<bool> done = false;
  std::vector<std::thread> hostThreads;
  for (auto* action : {RenderBlock, Automate, RecallAndReload}) {
    hostThreads.emplace_back([&, action] {
      Random random(1);
      do {
        action(plug, random);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } while (!done);
    });
  }
  static Random random(1);
  for (int i = 0; i < 100; ++i) UseEditor(plug, random);
  done = true;
  for (std::thread& thread : hostThreads) thread.join();
}

TEST(Threads, InstancesAreMadeRunAndDeletedSideBySide) {
  std::vector<std::jthread> threads;
  for (int preset = 1; preset <= 4; ++preset) {
    threads.emplace_back([preset] {
      const std::unique_ptr<DrovaBase> plug = CreatePlugInstance();
      Random random(preset);
      plug->RecallPreset(preset);
      for (int i = 0; i < 20; ++i) RenderBlock(*plug, random);
      WindowlessEditor::Of(*plug).Redraw();
      EXPECT_EQ(plug->GetCurrentPresetIndex(), preset);
    });
  }
}

}  // namespace
