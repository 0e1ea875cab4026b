// The RTAS binding, driven through its routines as a host drives them: rendering with the host's
// MIDI, control changes, chunks and the user in the editor that the host opened, on one instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "framework/graphics/IGraphics.h"
#include "framework/rtas/DrovaProcess.h"
#include "plugin/ParameterId.h"
#include "tests/abuse/Abuse.h"
#include "tests/framework/rtas/LinkedExports.h"
#include "tests/framework/rtas/RTASInstance.h"

namespace {

using Channels = RTASInstance::Channels;

constexpr int kFrames = 128;

/// Without Windows there is no child window to make: the editor opens on the host's window.
class WindowlessEmbedding final : public EditorInterface {
 public:
  explicit WindowlessEmbedding(DrovaProcess& process)
      : EditorInterface(process), plug_(*process.GetPlug()), graphics_(*process.GetGraphics()) {}

  bool OpenEditor(void* hostWindow, int16_t /*left*/, int16_t /*top*/) override {
    if (!hostWindow) return false;
    graphics_.CreateEditorWindow(hostWindow);
    plug_.HandleEditorOpened();
    return true;
  }
  bool CloseEditor() override {
    graphics_.DestroyEditorWindow();
    return true;
  }
  void DrawArea(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) override {
    graphics_.MarkAllControlsDirty();
  }
  void GetBounds(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) override {
    left = top = 0;
    right = static_cast<int16_t>(graphics_.GetWidth());
    bottom = static_cast<int16_t>(graphics_.GetHeight());
  }
  void HighlightControl(int /*control*/, int16_t /*highlighted*/, int16_t /*colour*/) override {}
  void FindControlAt(int /*x*/, int /*y*/, int& control) override { control = 0; }

 private:
  DrovaBase& plug_;
  IGraphics& graphics_;
};

DrovaBase& PlugOf(const RTASInstance& instance) {
  return *dynamic_cast<DrovaProcess&>(*instance.GetProcess()).GetPlug();
}

IMidiEvent AnyNoteOn(int frames, Random& random) {
  return {Below(frames, random), 0x90, static_cast<uint8_t>(Below(128, random)), 100};
}

/// Buffers that blocks are rendered over in place, with whatever MIDI the host holds.
class InPlaceBlock {
 public:
  InPlaceBlock(int frames, float value) : channels_(2, std::vector<float>(frames, value)) {
    for (auto& channel : channels_) pointers_.push_back(channel.data());
    record_ = {pointers_.data(), 2, nullptr, pointers_.data(), 2, frames};
  }
  InPlaceBlock(const InPlaceBlock&) = delete;
  InPlaceBlock& operator=(const InPlaceBlock&) = delete;

  int Render(const RTASInstance& instance) const {
    return instance.Call(&RTASRoutines::render, record_);
  }
  const Channels& Samples() const { return channels_; }

 private:
  Channels channels_;
  std::vector<float*> pointers_;
  HostBlock record_;
};

void PlayBlock(RTASTestHost& host, const RTASInstance& instance, Random& random) {
  host.midi.SetPackets({{AnyNoteOn(kFrames, random)}});
  for (const auto& channel : instance.Render(Channels(2, std::vector<float>(kFrames, 0.5F)), 2)) {
    EXPECT_TRUE(AllFinite(channel));
  }
}

/// Any value of the control's whole range.
void MoveAControl(const RTASInstance& instance, Random& random) {
  const int control =
      Below(8, random) == 0 ? kBypassControl : ControlOf(Below(kParameterCount, random));
  const int shift = INT_MAX / 2 * Below(3, random);
  instance.SetControl(control, static_cast<int>(random()) - shift);
}

TEST(Threads, AnRTASHostRendersMovesControlsAndLoadsChunksWhileTheUserPlays) {
  RTASTestHost host(kLinkedExports);
  const RTASInstance instance(host);
  int hostWindow = 0;
  ASSERT_EQ(instance.OpenEditor(&hostWindow), kRTASNoError);

  RunBesideTheUser({[&](Random& random) { PlayBlock(host, instance, random); },
                    [&](Random& random) { MoveAControl(instance, random); },
                    [&](Random& /*random*/) {
                      EXPECT_EQ(instance.Load(instance.Save()), kRTASNoError);
                      // They would pile up.
                      host.TakeReports();
                    }},
                   100, [&](Random& random) { UseEditor(PlugOf(instance), random); });
  instance.CloseEditor();
}

TEST(Threads, RTASInstancesRenderSideBySide) {
  RTASTestHost host(kLinkedExports);
  // A host makes them on its main thread.
  std::vector<std::unique_ptr<RTASInstance>> instances(4);
  for (auto& instance : instances) instance = std::make_unique<RTASInstance>(host);
  RunSideBySide(4, [&](int preset) {
    const RTASInstance& instance = *instances[preset - 1];
    PlugOf(instance).RecallPreset(preset);
    // The host's one MIDI client is left alone: all instances read it.
    const InPlaceBlock block(kFrames, 0.5F);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(block.Render(instance), kRTASNoError);
    for (const auto& channel : block.Samples()) {
      EXPECT_TRUE(AllFinite(channel));
    }
    EXPECT_EQ(PlugOf(instance).GetCurrentPresetIndex(), preset);
  });
}

TEST(BlockProcessing, AnRTASRenderCallAllocatesNothing) {
  RTASTestHost host(kLinkedExports);
  for (const int frames : {16, 9000}) {
    host.maximumQuantum = frames;
    const RTASInstance instance(host);
    DrovaBase& plug = PlugOf(instance);
    const InPlaceBlock block(frames, 0.25F);
    Random random(1);

    for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
      plug.RecallPreset(preset);
      MoveAControl(instance, random);
      std::vector<IMidiEvent> notes(3000);
      std::ranges::generate(notes, [&] { return AnyNoteOn(frames, random); });
      host.midi.SetPackets({notes, notes});
      int result = kRTASFailed;
      const int allocations = CountAllocations([&] { result = block.Render(instance); });
      EXPECT_EQ(result, kRTASNoError);
      EXPECT_EQ(allocations, 0) << preset << " in blocks of " << frames;
    }
  }
}

}  // namespace

std::unique_ptr<EditorInterface> CreateDrovaCustomUI(DrovaProcess& process) {
  return std::make_unique<WindowlessEmbedding>(process);
}
