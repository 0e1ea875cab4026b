// The VST3 binding, driven through its interfaces as a host drives it: the audio thread processes,
// the host's threads set parameters and state, and the user edits, all on one instance.

#include <gtest/gtest.h>

#include <array>
#include <mutex>
#include <utility>

#include "framework/DrovaBase.h"
#include "framework/vst3/DrovaVST3.h"
#include "framework/vst3/Factory.h"
#include "plugin/ParameterId.h"
#include "tests/abuse/Abuse.h"
#include "tools/host/HostedPlugin.h"

namespace {

// Bounds the preset numbers drawn or looped over here, 0 to 31.
constexpr int kPresetCount = 32;

/// Takes the editor's edits, as a host does, and hands them to the next block.
class ForwardingHandler : public vst3::Implements<vst3::FObject, vst3::IComponentHandler> {
 public:
  vst3::Result beginEdit(vst3::ParamId /*id*/) override { return vst3::kResultOk; }
  // Called by whichever thread makes the edit, while the audio thread may be in HandTo, hence the
  // lock. Edits keep their order, so the last value for a parameter is also handed over last.
  vst3::Result performEdit(vst3::ParamId id, double normalized) override {
    const std::scoped_lock guard(lock_);
    edits_.emplace_back(id, normalized);
    return vst3::kResultOk;
  }
  vst3::Result endEdit(vst3::ParamId /*id*/) override { return vst3::kResultOk; }
  vst3::Result restartComponent(int32_t /*flags*/) override { return vst3::kResultOk; }

  /// [audio thread]
  void HandTo(HostedPlugin& plugin) {
    // One lock spans both the loop and the clearing. If it were released in between, an edit
    // arriving there would be erased without having been handed on.
    const std::scoped_lock guard(lock_);
    for (const auto& [id, normalized] : edits_) plugin.Automate(id, normalized);
    edits_.clear();
  }

 private:
  std::mutex lock_;
  std::vector<std::pair<vst3::ParamId, double>> edits_;
};

/// An instance from the module's factory, initialised and running.
struct Vst3Instance {
  // Start runs in the body, when both members already exist.
  explicit Vst3Instance(const AudioSettings& settings = {}) { plugin.Start(settings); }

  DrovaBase& Plug() { return dynamic_cast<DrovaBase&>(plugin.Component()); }

  // Must stay declared before `plugin`, which is constructed from it. Destruction runs in reverse,
  // so the factory reference outlasts the plug-in.
  const vst3::Ref<vst3::IPluginFactory> factory{GetPluginFactory()};
  HostedPlugin plugin{*factory};
};

/// A block of 128 frames with a note, and with automation, a preset or the bypass now and then.
void PlayBlock(HostedPlugin& plugin, Random& random) {
  plugin.Automate(Below(kParameterCount, random), AnyNormalized(random));
  // The preset and the bypass are drawn separately, each in about one block of eight, so both fall
  // into the same block about once in 64.
  if (Below(8, random) == 0) plugin.SelectPreset(Below(kPresetCount, random));
  if (Below(8, random) == 0) plugin.Automate(DrovaVST3::kBypassParamId, Below(2, random));
  plugin.NoteOn(Below(128, random), 0.8F, Below(128, random));

  // A click of input, then silence.
  std::array<float, 128> left{0.5F}, right{0.5F};
  // The same pointers serve as input and output, so the block is processed in place.
  float* channels[] = {left.data(), right.data()};
  EXPECT_EQ(plugin.Process<float>(channels, channels, left.size()), vst3::kResultOk);
  EXPECT_TRUE(AllFinite(left));
}

// Sets a value, then reads it back and asks for its text. Another thread may change the parameter
// in between, so only the result codes are checked and not the value.
void EditAsTheHost(vst3::IEditController& controller, Random& random) {
  const vst3::ParamId id = Below(kParameterCount, random);
  EXPECT_EQ(controller.setParamNormalized(id, AnyNormalized(random)), vst3::kResultOk);
  vst3::String128 text{};
  EXPECT_EQ(controller.getParamStringByValue(id, controller.getParamNormalized(id), text.data()),
            vst3::kResultOk);
}

TEST(Threads, AVst3HostProcessesEditsAndRestoresOneInstanceWhileTheUserPlays) {
  Vst3Instance instance({.blockSize = 128});
  HostedPlugin& plugin = instance.plugin;
  // Declared after the instance and so destroyed before it. The controller must therefore let go
  // of it at the end of the test.
  ForwardingHandler handler;
  ASSERT_EQ(plugin.Controller().setComponentHandler(&handler), vst3::kResultOk);
  const vst3::Ref<vst3::IPlugView> view(plugin.Controller().createView("editor"));
  int parentWindow = 0;
  ASSERT_EQ(view->attached(&parentWindow, vst3::kPlatformTypeHwnd), vst3::kResultOk);

  RunBesideTheUser({[&](Random& random) {
                      // The user's edits go in ahead of the block, so that the Process call in
                      // PlayBlock follows them.
                      handler.HandTo(plugin);
                      PlayBlock(plugin, random);
                    },
                    [&](Random& random) { EditAsTheHost(plugin.Controller(), random); },
                    [&](Random& /*random*/) {
                      EXPECT_EQ(plugin.LoadState(plugin.SaveState()), vst3::kResultOk);
                    }},
                   100, [&](Random& random) { UseEditor(instance.Plug(), random); });
  // The host threads have been joined by now, so the view is removed and the handler withdrawn
  // with no edit or block under way.
  EXPECT_EQ(view->removed(), vst3::kResultOk);
  EXPECT_EQ(plugin.Controller().setComponentHandler(nullptr), vst3::kResultOk);
}

TEST(Threads, Vst3InstancesAreMadeRunAndReleasedSideBySide) {
  RunSideBySide(4, [](int preset) {
    Vst3Instance instance({.blockSize = 128});
    instance.plugin.SelectPreset(preset);
    std::array<float, 128> left{}, right{};
    float* channels[] = {left.data(), right.data()};
    for (int i = 0; i < 20; ++i) {
      // Twenty blocks play the notes 60 to 79 in turn.
      instance.plugin.NoteOn(60 + i, 1);
      EXPECT_EQ(instance.plugin.Process<float>(channels, channels, left.size()), vst3::kResultOk);
    }
    EXPECT_EQ(instance.Plug().GetCurrentPresetIndex(), preset);
  });
}

TEST(BlockProcessing, AVst3ProcessCallAllocatesNothing) {
  // Two runs cover both sample sizes and both block lengths: 16 frames in floats and 9000 in
  // doubles.
  const struct {
    int blockSize;
    vst3::ESampleSize sampleSize;
  } cases[] = {{16, vst3::ESampleSize::Float32}, {9000, vst3::ESampleSize::Float64}};
  for (const auto& c : cases) {
    Vst3Instance instance({.blockSize = c.blockSize, .sampleSize = c.sampleSize});
    HostedPlugin& plugin = instance.plugin;
    std::vector<float> floats(c.blockSize, 0.25F);
    std::vector<double> doubles(c.blockSize, 0.25);
    // Both channels, in and out, point at one buffer, so the plug-in meets fully aliased memory.
    float* floatChannels[] = {floats.data(), floats.data()};
    double* doubleChannels[] = {doubles.data(), doubles.data()};

    for (int preset = 0; preset < kPresetCount; ++preset) {
      plugin.SelectPreset(preset);
      // The index wraps if there are fewer parameters than presets. The change falls on the last
      // frame, 15 or 8999.
      plugin.Automate(preset % kParameterCount, 0.7, c.blockSize - 1);
      // Presets 4, 9, 14, 19, 24 and 29 run bypassed; the next preset switches the bypass off
      // again.
      plugin.Automate(DrovaVST3::kBypassParamId, preset % 5 == 4 ? 1 : 0);
      // With 16 frames the offsets wrap about 187 times, piling notes on each frame; with 9000
      // they fill the first 3000 frames, one each.
      for (int i = 0; i < 3000; ++i) plugin.NoteOn(62, 0.8F, i % c.blockSize);
      vst3::Result result = vst3::kResultFalse;
      // The result is kept and checked outside the action, so that only the Process call is
      // counted and not the assertion's own work.
      const int allocations = CountAllocations([&] {
        result = c.sampleSize == vst3::ESampleSize::Float32
                     ? plugin.Process<float>(floatChannels, floatChannels, c.blockSize)
                     : plugin.Process<double>(doubleChannels, doubleChannels, c.blockSize);
      });
      EXPECT_EQ(result, vst3::kResultOk);
      EXPECT_EQ(allocations, 0) << preset << " in blocks of " << c.blockSize;
    }
  }
}

}  // namespace
