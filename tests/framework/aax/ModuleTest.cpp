/*
 * Puts the built module through the same host as the linked plug-in, but loaded as a DLL. The
 * fixture looks up the entry points, starts the host with them and afterwards checks that the
 * module really unloads. The tests compare sound and saved state with a reference render, try each
 * channel configuration, and work the real editor with mouse messages while reading its pixels
 * from the screen.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/framework/aax/AAXHost.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ReferenceRender.h"

namespace {

using testing::ElementsAre;

// The middle of the Rate knob.
constexpr int kKnobX = 165;
constexpr int kKnobY = 220;

/// Loads the built module for one test, and sees that it unloads afterwards.
class AAXModule : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryA(ZINTRA_MODULE_PATH);
    ASSERT_NE(module_, nullptr);
    AAXExports exports{};
    Find("ACFGetSDKVersion", exports.getVersion);
    Find("ACFRegisterPlugin", exports.registerPlugin);
    Find("ACFRegisterComponent", exports.registerComponent);
    Find("ACFStartup", exports.startup);
    Find("ACFGetClassFactory", exports.getClassFactory);
    Find("ACFShutdown", exports.shutdown);
    Find("ACFCanUnloadNow", exports.canUnloadNow);
    // Find only records a failure and goes on. The test has to stop here, because the AAXHost
    // constructor calls these pointers at once.
    ASSERT_FALSE(HasFailure());
    host_.emplace(exports);
  }

  void TearDown() override {
    // The host's destructor still calls into the module, so it must run before the library is
    // freed.
    host_.reset();
    EXPECT_TRUE(FreeLibrary(module_));
    // FreeLibrary succeeds even if it only drops one of several references, so this looks for the
    // module itself.
    EXPECT_EQ(GetModuleHandleA("ZintraSeries.aaxplugin"), nullptr);
  }

  std::optional<AAXHost> host_;

 private:
  template <typename Function>
  void Find(const char* name, Function*& function) {
    // Goes through void (*)() because compilers may warn about a direct cast between unlike
    // function types.
    const auto address = reinterpret_cast<void (*)()>(GetProcAddress(module_, name));
    function = reinterpret_cast<Function*>(address);
    EXPECT_NE(function, nullptr) << name;
  }

  HMODULE module_ = nullptr;
};

Channels RenderBlockOf(AAXTrack& track, const ReferenceRender& reference, int start, int frames) {
  Channels inputs;
  for (int channel = 0; channel < track.CountInputs(); ++channel) {
    const auto first = reference.input[channel].begin() + start;
    inputs.emplace_back(first, first + frames);
  }
  std::vector<AAXMidiPacket> packets;
  for (int offset = 0; offset < frames; offset += ReferenceRender::kBlockSize) {
    for (const IMidiEvent& note : ReferenceRender::NotesOfBlock(start + offset)) {
      // A note's offset counts from its own reference block, while the packet's counts from the
      // start of this render. A note at 10 in the second reference block therefore gets kBlockSize
      // + 10.
      packets.push_back({offset + note.offset, {}, note.status, note.data1, note.data2, {}});
    }
  }
  return track.Render(inputs, packets);
}

// The frame count must be a multiple of blockSize, since the last block is read in full too.
double LargestDeviation(AAXTrack& track, const ReferenceRender& reference, int blockSize) {
  double largest = 0;
  for (int start = 0; start < ReferenceRender::kFrames; start += blockSize) {
    const Channels out = RenderBlockOf(track, reference, start, blockSize);
    for (int channel = 0; channel < 2; ++channel) {
      for (int i = 0; i < blockSize; ++i) {
        const double deviation = std::abs(out[channel][i] - reference.output[channel][start + i]);
        // std::max would keep the old value when given NaN, and a broken sample would go unseen.
        // Infinity stays the largest to the end.
        largest = std::isnan(deviation) ? INFINITY : std::max(largest, deviation);
      }
    }
  }
  return largest;
}

TEST_F(AAXModule, SoundsAndSavesLikeTheLinkedPlugIn) {
  // The last case renders in blocks of 3000, so that the result is also shown not to depend on a
  // block of 500.
  const struct { int preset, blockSize; } cases[] = {{3, 500}, {24, 500}, {27, 500}, {31, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    const ReferenceRender reference(c.preset);
    AAXTrack track(*host_, AAXTrack::kStereo, ReferenceRender::kSampleRate);
    // A fresh instance must differ, or the match after the restore would prove nothing.
    EXPECT_FALSE(track.Matches(reference.state));
    ASSERT_EQ(track.Restore(reference.state), 0);
    EXPECT_TRUE(track.Matches(reference.state));
    EXPECT_EQ(track.Save(), reference.state);
    EXPECT_LT(LargestDeviation(track, reference, c.blockSize), 1e-6);
  }
}

TEST_F(AAXModule, EveryComponentFollowsAutomationAndBypass) {
  ASSERT_EQ(host_->description.components.size(), 3U);
  // Looks at the last 1000 samples only, which leaves the start of the block out of the
  // measurement. The block must be at least that long.
  const auto level = [](const std::vector<float>& samples) {
    return std::ranges::max(std::span(samples).last(1000));
  };
  for (const int component : {AAXTrack::kMono, AAXTrack::kMonoToStereo, AAXTrack::kStereo}) {
    SCOPED_TRACE(component);
    AAXTrack track(*host_, component);
    const Channels silence(track.CountInputs(), std::vector<float>(8000));
    for (const auto& channel : track.Render(silence)) EXPECT_LT(level(channel), 1e-3);
    EXPECT_EQ(track.Automate("34", 0.8), 0);
    for (const auto& channel : track.Render(silence)) EXPECT_GT(level(channel), 1e-2);

    track.Automate("MasterBypassID", 1);
    // Bypass must pass the samples through bit for bit, hence the exact comparison. Only the first
    // channel is compared, as a mono input has no other.
    const Channels input(track.CountInputs(), {0.25F, -0.5F});
    EXPECT_EQ(track.Render(input)[0], input[0]);
  }
}

void DragKnob(HWND editor, WPARAM keys) {
  SendMouse(editor, WM_LBUTTONDOWN, kKnobX, kKnobY, MK_LBUTTON | keys);
  SendMouse(editor, WM_MOUSEMOVE, kKnobX, kKnobY - 40, MK_LBUTTON | keys);
  SendMouse(editor, WM_LBUTTONUP, kKnobX, kKnobY - 40);
}

// Takes every second pixel of a vertical line through the knob, from 200 to 238, which makes 20
// colours.
std::vector<COLORREF> KnobPixels(HWND editor) {
  std::vector<COLORREF> pixels;
  for (int y = kKnobY - 20; y < kKnobY + 20; y += 2) {
    pixels.push_back(ScreenColourAt(editor, kKnobX, y));
  }
  return pixels;
}

TEST_F(AAXModule, TheEditorOffersClicksRecordsGesturesAndFollowsAutomation) {
  const HostWindow window;
  FakeContainer container(window.Get());
  AAXTrack track(*host_);
  const ACFHandle<AAX_IEffectGUI> gui = track.MakeGUI();
  AAXPoint size;
  gui->ReportViewSize(size);
  EXPECT_THAT(size, testing::FieldsAre(520, 500));
  ASSERT_EQ(gui->SetViewContainer(&container), 0);
  const HWND editor = window.FindEditor();
  ASSERT_NE(editor, nullptr);
  // Paints at once, so that the pixels taken below show a drawn knob.
  UpdateWindow(editor);

  const double before = track.ValueOf("3");
  const std::vector<COLORREF> pixels = KnobPixels(editor);
  container.takesClicks = true;
  DragKnob(editor, MK_SHIFT | MK_CONTROL);
  // The host took the click, so the move that followed must not have edited anything either.
  EXPECT_TRUE(track.told.empty());

  container.takesClicks = false;
  DragKnob(editor, 0);
  EXPECT_THAT(container.offers, ElementsAre("3:9", "3:0"));
  EXPECT_THAT(track.told, ElementsAre("touch 3", "value 3", "release 3"));
  EXPECT_GT(track.ValueOf("3"), before);
  // The editor repaints only as messages are handled, so the test pumps them until the picture
  // changes.
  EXPECT_TRUE(PumpUntil([&] { return KnobPixels(editor) != pixels; }));
  track.Automate("3", before);
  // With the old value back, the knob must look exactly as it did before the drag.
  EXPECT_TRUE(PumpUntil([&] { return KnobPixels(editor) == pixels; }));

  const HostWindow second;
  FakeContainer secondContainer(second.Get());
  gui->SetViewContainer(nullptr);
  EXPECT_EQ(window.FindEditor(), nullptr);
  gui->SetViewContainer(&secondContainer);
  ASSERT_NE(second.FindEditor(), nullptr);
  // The new window must show the current value without any further change to it.
  EXPECT_TRUE(PumpUntil([&] { return KnobPixels(second.FindEditor()) == pixels; }));
  // The second container is declared after the GUI and is destroyed before it, so the GUI has to
  // let go of it here.
  gui->SetViewContainer(nullptr);
}

}  // namespace
