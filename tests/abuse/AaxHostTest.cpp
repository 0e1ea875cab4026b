// The AAX binding, driven through its entry points as a host drives it: the render callback, the
// host's automation and chunks, and the user in the editor that the host opened, on one instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/DrovaBase.h"
#include "plugin/ParameterId.h"
#include "tests/abuse/Abuse.h"
#include "tests/framework/aax/LinkedExports.h"

namespace {

constexpr int kFrames = 128;

// IDs are the decimal index plus one, because Below yields 0 to kParameterCount - 1: index 0
// becomes "1" and the last index becomes kParameterCount itself.
std::string AnyParameterId(Random& random) {
  return std::to_string(Below(kParameterCount, random) + 1);
}

AAXMidiPacket AnyNoteOn(int frames, Random& random) {
  return {.sampleOffset = Below(frames, random),
          .status = 0x90,
          .data1 = static_cast<uint8_t>(Below(128, random)),
          .data2 = 100};
}

// Casting to a reference throws std::bad_cast when the effect is not a DrovaBase, so a wrong type
// ends the test instead of passing on a null pointer.
DrovaBase& PlugOf(const AAXTrack& track) { return dynamic_cast<DrovaBase&>(*track.effect); }

void PlayBlock(AAXTrack& track, Random& random) {
  const Channels outputs =
      track.Render(Channels(2, std::vector<float>(kFrames, 0.5F)), {AnyNoteOn(kFrames, random)});
  for (const auto& channel : outputs) {
    EXPECT_TRUE(AllFinite(channel));
  }
}

void Automate(const AAXTrack& track, Random& random) {
  EXPECT_EQ(track.Automate(AnyParameterId(random).c_str(), AnyNormalized(random)), 0);
  // About one call in eight also sets the bypass, to 0 or 1 at even odds.
  if (Below(8, random) == 0) {
    EXPECT_EQ(track.Automate(AAX_CEffectParameters::kMasterBypassID, Below(2, random)), 0);
  }
}

TEST(Threads, AnAAXHostRendersAutomatesAndRestoresOneInstanceWhileTheUserPlays) {
  AAXHost host(kLinkedExports);
  AAXTrack track(host);
  const ACFHandle<AAX_IEffectGUI> gui = track.MakeGUI();
  int parentWindow = 0;
  FakeContainer container(&parentWindow);
  ASSERT_EQ(gui->SetViewContainer(&container), 0);

  // Three host threads and the user on this thread share `track`. The host threads are joined
  // before the call returns, so the container below is taken away when none of them is using the
  // instance.
  RunBesideTheUser({[&](Random& random) { PlayBlock(track, random); },
                    [&](Random& random) { Automate(track, random); },
                    [&](Random& /*random*/) { EXPECT_EQ(track.Restore(track.Save()), 0); }},
                   100, [&](Random& random) { UseEditor(PlugOf(track), random); });
  EXPECT_EQ(gui->SetViewContainer(nullptr), 0);
}

TEST(Threads, AAXInstancesAreMadeRunAndReleasedSideBySide) {
  AAXHost host(kLinkedExports);
  RunSideBySide(4, [&](int preset) {
    AAXTrack track(host);
    PlugOf(track).RecallPreset(preset);
    Random random(preset);
    for (int i = 0; i < 20; ++i) PlayBlock(track, random);
    // Each thread recalled a different preset, so state shared between instances could show up
    // here as another thread's number.
    EXPECT_EQ(PlugOf(track).GetCurrentPresetIndex(), preset);
  });
}

TEST(BlockProcessing, TheAAXRenderCallbackAllocatesNothing) {
  AAXHost host(kLinkedExports);
  for (const int frames : {16, 9000}) {
    AAXTrack track(host);
    DrovaBase& plug = PlugOf(track);
    Random random(1);
    for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
      plug.RecallPreset(preset);
      ASSERT_EQ(track.Automate(AnyParameterId(random).c_str(), 0.7), 0);
      // Presets 4, 9, 14 and so on render bypassed, the others not.
      ASSERT_EQ(track.Automate(AAX_CEffectParameters::kMasterBypassID, preset % 5 == 4), 0);
      std::vector<AAXMidiPacket> notes(3000);
      // With 16 frames, 3000 notes put about 187 on each frame; with 9000 frames they are sparse.
      std::ranges::generate(notes, [&] { return AnyNoteOn(frames, random); });
      // The block is built before counting starts, so the memory for its samples and notes is not
      // charged to the callback. Only Run is measured.
      AAXTrack::Block block(track, Channels(2, std::vector<float>(frames, 0.25F)), notes);
      EXPECT_EQ(CountAllocations([&] { block.Run(); }), 0) << preset << " in blocks of " << frames;
    }
  }
}

}  // namespace
