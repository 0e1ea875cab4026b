#include <gtest/gtest.h>

#include <vector>

#include "plugin/ZintraSeries.h"

// Every sanitizer's allocator reports to these hooks, for malloc and for new alike.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

namespace {

thread_local int allocations = 0;

template <typename Action>
int CountAllocations(Action action) {
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
  const int before = allocations;
  action();
  return allocations - before;
}

TEST(BlockProcessing, AllocatesNothingWithAutomationNotesAndPresetChanges) {
  std::vector<float> left, right;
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
      plug.SetOutputsConnected(1, 1, preset % 3 != 0);
      plug.BindFloatInputBuffers(0, 2, channels);
      plug.BindFloatOutputBuffers(0, 2, channels);
      plug.ProcessToFloat(static_cast<int>(left.size()));
    };
    for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
      EXPECT_EQ(CountAllocations([&] { playBlock(preset); }), 0) << plug.PresetNameAt(preset);
    }
  }
}

}  // namespace
