// Hosts whose threads wait for one another. Were the plug-in to call such a host while holding its
// own lock, the host's call could wait for a thread that waits for that lock.

#include <array>
#include <atomic>
#include <cmath>

#include "platform/vst3/IComponentHandler.h"
#include "tests/framework/vst3/Vst3Test.h"
#include "tests/support/AudioThread.h"
#include "tools/host/EventList.h"
#include "tools/host/MemoryStream.h"
#include "tools/host/ParameterChanges.h"

#ifdef _WIN32
#include "tools/host/EditorWindow.h"
#else
#include "tests/support/WindowlessEditor.h"
#endif

namespace {

using testing::ElementsAre;

// The block size announced to the plug-in and the length of the buffers in each block.
constexpr int kFrames = 64;
/// On the Centre knob.
constexpr int kKnobX = 55;
constexpr int kKnobY = 220;
// With 5 pixels a step, the mouse goes from y 220 up to y 200.
constexpr int kDragSteps = 4;

/// The user drags the Centre knob upwards, a few pixels a move. [editor thread]
void DragCentreKnob(vst3::IEditController& controller) {
#ifdef _WIN32
  const EditorWindow window(controller, "Test");
  SendMouse(window.Child(), WM_LBUTTONDOWN, kKnobX, kKnobY, MK_LBUTTON);
  for (int step = 1; step <= kDragSteps; ++step) {
    SendMouse(window.Child(), WM_MOUSEMOVE, kKnobX, kKnobY - 5 * step, MK_LBUTTON);
  }
  SendMouse(window.Child(), WM_LBUTTONUP, kKnobX, kKnobY - 5 * kDragSteps);
#else
  // The controller and the plug-in that owns the editor are one object, so a cast is enough to
  // reach the editor.
  WindowlessEditor& editor = WindowlessEditor::Of(dynamic_cast<DrovaBase&>(controller));
  editor.DispatchMouseDown(kKnobX, kKnobY, WindowlessEditor::kLeft);
  for (int step = 1; step <= kDragSteps; ++step) {
    editor.DispatchMouseDrag(kKnobX, kKnobY - 5 * step, WindowlessEditor::kLeft);
  }
  editor.DispatchMouseUp(kKnobX, kKnobY - 5 * kDragSteps, {});
#endif
}

/// The handler of a host that takes an edit only once its audio thread has processed one more
/// block. It notes the calls, and reads the value back as each edit arrives.
class BlockAwaitingHandler : public vst3::Implements<vst3::FObject, vst3::IComponentHandler> {
 public:
  explicit BlockAwaitingHandler(vst3::IEditController& controller) : controller_(controller) {}

  vst3::Result beginEdit(vst3::ParamId id) override { return Note("begin", id); }
  vst3::Result performEdit(vst3::ParamId id, double normalized) override {
    // The plug-in has to set the value before it tells the host, or a host that reads it back here
    // gets the old one. The tolerance leaves room for rounding only.
    if (std::abs(controller_.getParamNormalized(id) - normalized) > 1e-12) ++unsetValues;
    return Note("perform", id);
  }
  vst3::Result endEdit(vst3::ParamId id) override { return Note("end", id); }
  // Neither noted nor waited for, so that reports of changed values, which may come on attaching,
  // stay out of the expected calls.
  vst3::Result restartComponent(int32_t /*flags*/) override { return vst3::kResultOk; }

  // Has to be set before the first edit arrives, since Note uses it unchecked. The test owns the
  // thread.
  AudioThread* audio = nullptr;
  std::vector<std::string> calls;
  int timeouts = 0;
  int unsetValues = 0;

 private:
  // A call equal to the last one is noted once, so the four moves of a drag give a single "perform
  // 0", but each call waits for a block, noted or not. If the plug-in called while holding a lock
  // that its processing needs, no block could finish; the wait then gives up and is counted, so
  // the test fails instead of hanging.
  vst3::Result Note(const std::string& call, vst3::ParamId id) {
    if (calls.empty() || calls.back() != call + " " + std::to_string(id)) {
      calls.push_back(call + " " + std::to_string(id));
    }
    if (!audio->AwaitNextBlock()) ++timeouts;
    return vst3::kResultOk;
  }

  vst3::IEditController& controller_;
};

/// The stream of a host that hands the bytes to and from its audio thread between two blocks.
struct BlockAwaitingStream : MemoryStream {
  using MemoryStream::MemoryStream;

  vst3::Result read(void* buffer, int32_t numBytes, int32_t* count) override {
    Await();
    return MemoryStream::read(buffer, numBytes, count);
  }
  vst3::Result write(const void* buffer, int32_t numBytes, int32_t* count) override {
    Await();
    return MemoryStream::write(buffer, numBytes, count);
  }
  // Runs before each transfer, on the thread that asked for the state. A plug-in that kept its
  // lock while it used the stream would stop the very block awaited here, and that shows as a
  // timeout.
  void Await() {
    if (!audio->AwaitNextBlock()) ++timeouts;
  }

  AudioThread* audio = nullptr;
  int timeouts = 0;
};

/// One of the services through which a host hands over a block's automation or notes. Each takes
/// the host's lock.
struct LockedService {
  // Called by the plug-in from within a block, so it is the audio thread that waits here for the
  // host's lock.
  void Serve() {
    if (!host->WaitInService()) ++timeouts;
  }
  HostServiceLock* host = nullptr;
  // Atomic because the audio thread counts while the test's thread reads.
  std::atomic<int> timeouts = 0;
};

// The number of changes has to be asked for before a change can be read, so holding up this one
// call holds up the block.
struct LockedChanges : ParameterChanges, LockedService {
  int32_t getParameterCount() override {
    Serve();
    return ParameterChanges::getParameterCount();
  }
};

// Does for notes what LockedChanges does for automation, again at the call that gives the count.
struct LockedEvents : EventList, LockedService {
  int32_t getEventCount() override {
    Serve();
    return EventList::getEventCount();
  }
};

class Vst3HostThreads : public Vst3Test {
 protected:
  Vst3HostThreads() { plugin_.Start({.blockSize = kFrames}); }

  /// [audio thread]
  void ProcessBlock(vst3::IParameterChanges* changes = nullptr,
                    vst3::IEventList* events = nullptr) {
    vst3::AudioBusBuffers inputBus{.numChannels = 2, .channelBuffers32 = input_.data()};
    vst3::AudioBusBuffers outputBus{.numChannels = 2, .channelBuffers32 = output_.data()};
    vst3::ProcessData data{.symbolicSampleSize = vst3::ESampleSize::Float32,
                           .numSamples = kFrames,
                           .numInputs = 1,
                           .numOutputs = 1,
                           .inputs = &inputBus,
                           .outputs = &outputBus,
                           .inputParameterChanges = changes,
                           .inputEvents = events};
    EXPECT_EQ(processor_.process(&data), vst3::kResultOk);
  }

 private:
  // Declared before the two pointer arrays, which take their addresses when they are initialised.
  // Input and output share these samples, so each block is processed in place.
  std::array<float, kFrames> left_{}, right_{};
  std::array<float*, 2> input_{left_.data(), right_.data()};
  std::array<float*, 2> output_{left_.data(), right_.data()};
};

TEST_F(Vst3HostThreads, AnEditFromTheEditorReachesAHostThatWaitsForABlockWithTheValueSet) {
  BlockAwaitingHandler handler(controller_);
  AudioThread audio([&] { ProcessBlock(); });
  handler.audio = &audio;
  ASSERT_EQ(controller_.setComponentHandler(&handler), vst3::kResultOk);
  handler.calls.clear();

  DragCentreKnob(controller_);
  EXPECT_THAT(handler.calls, ElementsAre("begin 0", "perform 0", "end 0"));
  EXPECT_EQ(handler.timeouts, 0);
  EXPECT_EQ(handler.unsetValues, 0);
  // Above the starting 60, so the drag really turned the knob.
  EXPECT_GT(Plain(kCentre), 60);
  // The handler and the audio thread that it waits for are both local, so the controller has to
  // let go before they are destroyed.
  controller_.setComponentHandler(nullptr);
}

TEST_F(Vst3HostThreads, TheStatePassesThroughTheStreamOfAHostThatWaitsForABlock) {
  controller_.setParamNormalized(kCentre, 0.75);
  AudioThread audio([&] { ProcessBlock(); });
  BlockAwaitingStream saved;
  saved.audio = &audio;
  ASSERT_EQ(controller_.getState(&saved), vst3::kResultOk);

  // Replaces the value just saved, so that 0.75 at the end can only have come from the stream.
  controller_.setParamNormalized(kCentre, 0.25);
  BlockAwaitingStream restored(saved.Bytes());
  restored.audio = &audio;
  EXPECT_EQ(controller_.setState(&restored), vst3::kResultOk);
  EXPECT_EQ(saved.timeouts + restored.timeouts, 0);
  EXPECT_EQ(controller_.getParamNormalized(kCentre), 0.75);
}

TEST_F(Vst3HostThreads, ABlockTakesTheAutomationAndNotesOfAHostWhoseEditorHoldsTheirLock) {
  HostServiceLock hostLock;
  LockedChanges changes;
  LockedEvents events;
  const struct {
    const char* service;
    vst3::IParameterChanges* changes;
    vst3::IEventList* events;
    // A reference to the counter of the service in the same row, as an atomic cannot be copied.
    std::atomic<int>& timeouts;
  } cases[] = {{"automation", &changes, nullptr, changes.timeouts},
               {"notes", nullptr, &events, events.timeouts}};
  // Set before an audio thread starts, because Serve uses the pointer in the first block.
  changes.host = events.host = &hostLock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.service);
    // Ends with each round, before the next service gets an audio thread of its own.
    AudioThread audio([&] { ProcessBlock(c.changes, c.events); });
    for (const double value : {0.25, 0.5}) {
      // Sets a value at the moment when a block is held up in the service. Were the plug-in to ask
      // the service with its own lock held, the setter would wait for the block, and the block for
      // the host's lock, which the setter's caller holds.
      EXPECT_TRUE(hostLock.CallWhileAServiceWaits(
          [&] { EXPECT_EQ(controller_.setParamNormalized(kCentre, value), vst3::kResultOk); }));
    }
    EXPECT_EQ(c.timeouts, 0);
  }
}

}  // namespace
