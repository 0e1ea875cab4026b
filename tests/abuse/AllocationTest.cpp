/*
 * Renders every preset through the plug-in's float path and requires that the heap is left alone
 * throughout. Each round recalls a preset, moves a parameter, queues notes and renders, all inside
 * the counted action, so the whole sequence is covered and not just the rendering.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plugin/ZintraSeries.h"
#include "tests/abuse/Abuse.h"

namespace {

TEST(BlockProcessing, AllocatesNothingWithAutomationNotesAndPresetChanges) {
  std::vector<float> left, right;
  // Proves that the counter works, since a hook that saw nothing would make every later zero
  // meaningless. A result of -1 fails here too.
  ASSERT_GT(CountAllocations([&] { left = right = std::vector<float>(10000, 0.25F); }), 0);
  float* const channels[] = {left.data(), right.data()};

  for (const int blockSize : {16, 9000}) {
    ZintraSeries plug;
    plug.ApplyBlockSize(blockSize);
    plug.PrepareProcessing();
    const auto playBlock = [&](int preset) {
      plug.RecallPreset(preset);
      plug.ParameterAt(preset)->ApplyNormalized(0.7);
      plug.HandleParameterChange(preset);
      for (int i = 0; i < 3000; ++i) plug.ReceiveMidiEvent({0, 0x90, 62, 100});
      // The last argument is false for presets 0, 3, 6 and so on.
      plug.SetOutputsConnected(1, 1, preset % 3 != 0);
      plug.BindFloatInputBuffers(0, 2, channels);
      plug.BindFloatOutputBuffers(0, 2, channels);
      // The 10000 samples are more than either block size, and are rendered in place.
      plug.ProcessToFloat(static_cast<int>(left.size()));
    };
    for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
      EXPECT_EQ(CountAllocations([&] { playBlock(preset); }), 0) << plug.PresetNameAt(preset);
    }
  }
}

}  // namespace
