// What the binding does for any plug-in, seen from the plug-in's side.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <new>

#include "framework/vst3/DrovaVST3.h"
#include "framework/vst3/HostParameters.h"
#include "tests/framework/vst3/RecordingHandler.h"
#include "tests/support/WindowlessEditor.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/MemoryStream.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using View = vst3::Ref<vst3::IPlugView>;

/// An editor object that can be kept from opening.
struct BalkyEditor : WindowlessEditor {
  using WindowlessEditor::WindowlessEditor;
  void* CreateEditorWindow(void* parent) override {
    // A null handle is how a window that could not be created looks to the caller.
    return opens ? WindowlessEditor::CreateEditorWindow(parent) : nullptr;
  }
  bool opens = true;
};

/// Notes what reaches it, and fails as an allocation fails when told to. Its second parameter is
/// never set up.
struct Probe : DrovaVST3 {
  Probe() : DrovaVST3({.parameterCount = 5, .channelIO = "2-2", .doesMidi = true}) {
    // Two parameters share the group Pitch, one has Level and the last has none, which covers a
    // repeated, a single and a missing group.
    ParameterAt(0)->SetupInt("Voices", 2, 1, 5, "", "Pitch");
    ParameterAt(2)->SetupBool("Hold", true, "", "Level");
    ParameterAt(3)->SetupDouble("Cut", 0, 0, 10, 0.5, "dB", "Pitch");
    ParameterAt(3)->SetNegateDisplay(true);
    ParameterAt(4)->SetupBool("Lock", false);
    ParameterAt(4)->SetAutomatable(false);
  }
  void HandleMidiEvent(const IMidiEvent& event) override { midi.push_back(event); }
  void HandleEditorOpened() override { calls.emplace_back("opened"); }
  void HandleEditorClosing() override {
    // Checked before the note is made, so a closing that fails leaves no entry in calls.
    FailIfTold();
    calls.emplace_back("closing");
  }
  void HandleEditorResized() override { calls.emplace_back("resized"); }

  void HandleHostReady() override { FailIfTold(); }
  void PrepareProcessing() override {
    FailIfTold();
    DrovaVST3::PrepareProcessing();
  }
  void HandleActivation(bool active) override {
    FailIfTold();
    DrovaVST3::HandleActivation(active);
  }
  void ProcessDoubleBlock(double** inputs, double** outputs, int frames) override {
    FailIfTold();
    DrovaVST3::ProcessDoubleBlock(inputs, outputs, frames);
  }
  bool WriteStateChunk(IStateChunk& chunk) override {
    FailIfTold();
    return DrovaVST3::WriteStateChunk(chunk);
  }
  int ReadStateChunk(const IStateChunk& chunk, int position) override {
    FailIfTold();
    return DrovaVST3::ReadStateChunk(chunk, position);
  }

  // Throws through the binding's entry points, which must turn the exception into an error code
  // and not let it reach the host.
  void FailIfTold() const {
    if (fails) throw std::bad_alloc();
  }

  std::vector<IMidiEvent> midi;
  std::vector<std::string> calls;
  bool fails = false;
};

// A host frame that grants whatever size is asked for: it remembers the size and passes it back to
// the view at once, within the request.
struct GrantingFrame : vst3::Implements<vst3::FObject, vst3::IPlugFrame> {
  vst3::Result resizeView(vst3::IPlugView* view, vst3::ViewRect* size) override {
    granted = *size;
    return view->onSize(size);
  }
  vst3::ViewRect granted;
};

class Vst3Binding : public testing::Test {
 protected:
  BalkyEditor& AddEditor() {
    probe_.BindGraphics(std::make_unique<BalkyEditor>(probe_, 40, 30, 25));
    return static_cast<BalkyEditor&>(*probe_.GetEditor());
  }

  int parentWindow_ = 0;
  // Declared before host_ and so destroyed after it, because the probe may hold this handler until
  // the end.
  MenuHandler handler_;
  // The fixture does not delete it. Ownership goes to the Ref handed to host_ on the next line, so
  // probe_ has to be declared first and is valid only as long as the plug-in is held there.
  Probe& probe_ = *new Probe;
  HostedPlugin host_{vst3::Ref<vst3::IComponent>(&probe_)};
};

TEST_F(Vst3Binding, KnowsItsHostAndItsOwnAncestry) {
  HostApplication host("Standalone rack");
  probe_.terminate();
  probe_.initialize(static_cast<vst3::IHostApplication*>(&host));
  // Lets go of the local host object before that leaves scope. What the probe learned about its
  // host has to outlast this.
  probe_.terminate();
  EXPECT_EQ(probe_.GetHostKind(), EHostKind::Standalone);
  EXPECT_EQ(probe_.GetApiKind(), EApiKind::VST3);

  EXPECT_TRUE(probe_.IsTypeOf("DrovaVST3", false));
  // The second argument decides whether base classes count: each name here must match with true
  // and fail with false.
  for (const char* base : {"SingleComponentEffect", "EditController", "ComponentBase", "FObject"}) {
    EXPECT_TRUE(probe_.IsTypeOf(base, true) && !probe_.IsTypeOf(base, false)) << base;
  }
  EXPECT_FALSE(probe_.IsTypeOf("CPluginView", true));
}

// Velocity is scaled by 127 and cut, so 0.5 gives 63 and 0.007 gives 0. Values out of range are
// clamped before they are packed: pitch 300 becomes 127, velocity 7 becomes 127, and channel 99
// becomes 15, hence 0x9F. NaN and negative values become 0.
TEST_F(Vst3Binding, TurnsNotesIntoMidiWithEveryFieldInRange) {
  host_.Start();
  host_.NoteOn(60, 1, 1, 3);
  host_.NoteOn(61, 0.5f, 2);
  host_.NoteOn(62, 0.007f, 3);
  host_.NoteOn(300, 7, 4, 99);
  host_.NoteOn(-1, NAN, 5, -1);
  host_.NoteOff(200, 6, 16);
  vst3::Event other;
  // An event of another type must be skipped without producing a MIDI message.
  other.type = vst3::EEventType{3};
  host_.Send(other);
  host_.Process({.numSamples = 16});
  EXPECT_THAT(probe_.midi, ElementsAre(FieldsAre(1, 0x93, 60, 127), FieldsAre(2, 0x90, 61, 63),
                                       FieldsAre(3, 0x90, 62, 0), FieldsAre(4, 0x9F, 127, 127),
                                       FieldsAre(5, 0x90, 0, 0), FieldsAre(6, 0x8F, 127, 0)));
}

TEST_F(Vst3Binding, AnswersHostQueriesFromTheLastTransportAndSetUp) {
  const vst3::ProcessSetup offline{vst3::EProcessMode::Offline, {}, 64, 48000};
  EXPECT_FALSE(probe_.IsProcessingOffline());
  probe_.setupProcessing(&offline);
  EXPECT_TRUE(probe_.IsProcessingOffline());

  vst3::ProcessContext context{2, 48000, 0x100000005, 0, 0, 9.5, 8, 4, 12, 120, 7, 8};
  host_.Process({.processContext = &context});
  // A block without a context must leave the last transport in place for the queries below.
  host_.Process();
  ITransportInfo transport;
  probe_.GetHostTransport(transport);
  EXPECT_THAT(transport, FieldsAre(120, 0x100000005, 9.5, 8, 4, 12, 7, 8, true, false));
  // The position is cut to its low 32 bits: 0x100000005 becomes 5, though the transport above
  // keeps it whole.
  EXPECT_EQ(probe_.GetHostSamplePosition(), 5);
  // At 120 beats a minute a beat lasts half a second, which is 24000 samples at 48000.
  EXPECT_EQ(probe_.BeatLengthInSamples(), 24000);
}

TEST_F(Vst3Binding, TellsTheHostOfEditsAndLatencyOnceThereIsAHandler) {
  // Nobody can hear this edit or this latency change, and neither is sent later. The arriving
  // handler is only told to read the values again.
  probe_.SetParameterFromGUI(3, 1);
  probe_.ChangeLatency(1);
  probe_.setComponentHandler(&handler_);
  probe_.BeginHostParameterEdit(3);
  probe_.SetParameterFromGUI(3, 0.25);
  probe_.EndHostParameterEdit(3);
  probe_.ChangeLatency(64);
  EXPECT_THAT(handler_.calls,
              ElementsAre("restart values", "begin 3", "perform 3", "end 3", "restart latency"));
  EXPECT_EQ(handler_.lastValue, 0.25);
  EXPECT_EQ(probe_.getLatencySamples(), 64u);
}

TEST_F(Vst3Binding, HasTheHostReadEveryValueAgainInPlaceOfSendingEditsThatItWouldRecord) {
  probe_.setComponentHandler(&handler_);
  // Setting the same handler again must not cause another restart.
  probe_.setComponentHandler(&handler_);
  probe_.ReportValueChanges();
  // This tick has nothing new to report. The third restart in the list comes from
  // SendAllParametersToHost and the tick after it.
  probe_.ReportValueChanges();
  probe_.SendAllParametersToHost();
  probe_.ReportValueChanges();
  // A new handler hears at once and at the next tick; the same one again, nothing.
  EXPECT_THAT(handler_.calls, ElementsAre("restart values", "restart values", "restart values"));
}

TEST(Vst3PresetParameter, ItsValueRecallsTheCurrentPresetForAnyCount) {
  for (int count = 1; count <= 200; ++count) {
    for (int index = 0; index < count; ++index) {
      // The product is cut, not rounded, so a value even slightly too low selects the preset
      // before. A plain index / count fails this way: in doubles 1.0 / 49 * 49 is just under 1 and
      // would be cut to 0.
      ASSERT_EQ(static_cast<int>(PresetParameterValue(index, count) * count), index) << count;
    }
  }
}

TEST_F(Vst3Binding, MakesAUnitOfEachGroupAndSkipsParametersThatAreNotSetUp) {
  // Initialised a second time, so units or parameters left over from the first time would show up
  // as duplicates in the lists below.
  probe_.terminate();
  probe_.initialize(nullptr);
  std::vector<std::tuple<vst3::ParamId, int, int>> listed;
  vst3::ParameterInfo info;
  // Starts at 1 because the plug-in's own parameters begin there, and stops at the first index
  // that is refused.
  for (int i = 1; probe_.getParameterInfo(i, &info) == vst3::kResultOk; ++i) {
    listed.emplace_back(info.id, info.unitId, info.flags);
  }
  // Parameters 0 and 3 share unit 1 through their group, and 4 has no group and so stays in the
  // root unit 0. It also lacks flag 1, because it is not automatable. Id 1 is absent, as it was
  // never set up.
  EXPECT_THAT(listed, ElementsAre(FieldsAre(0, 1, 1), FieldsAre(2, 2, 9), FieldsAre(3, 1, 1),
                                  FieldsAre(4, 0, 8)));

  std::vector<std::pair<std::string, int>> units;
  vst3::UnitInfo unit;
  for (int i = 0; probe_.getUnitInfo(i, &unit) == vst3::kResultOk; ++i) {
    units.emplace_back(vst3::Narrow(unit.name.data()), unit.parentUnitId);
  }
  EXPECT_THAT(
      units, ElementsAre(FieldsAre("Root Unit", -1), FieldsAre("Pitch", 0), FieldsAre("Level", 0)));
}

TEST_F(Vst3Binding, ReadsBackANegatedDisplay) {
  vst3::String128 text{};
  double value = 0;
  // A quarter of the range 0 to 10 is 2.5, shown as -2.5. Reading must turn the sign back, or the
  // value would fall below the range.
  probe_.getParamStringByValue(3, 0.25, text.data());
  probe_.getParamValueByString(3, text.data(), &value);
  EXPECT_EQ(vst3::Narrow(text.data()), "-2.5");
  EXPECT_EQ(value, 0.25);
}

TEST_F(Vst3Binding, AViewReportsEveryFailureToOpenAWindow) {
  // The name must match exactly, including its case.
  for (const char* name : {"Editor", "editor2"}) EXPECT_EQ(probe_.createView(name), nullptr);
  const View view(probe_.createView("editor"));
  vst3::ViewRect size;
  EXPECT_EQ(view->getSize(&size), vst3::kResultFalse);
  EXPECT_EQ(view->attached(&parentWindow_, "HWND"), vst3::kResultFalse);

  // Added after the view was made: the view has to look up the editor when it is used, not when it
  // is created.
  BalkyEditor& editor = AddEditor();
  EXPECT_EQ(view->attached(&parentWindow_, "NSView"), vst3::kResultFalse);
  EXPECT_EQ(view->attached(nullptr, "HWND"), vst3::kResultFalse);
  editor.opens = false;
  EXPECT_EQ(view->attached(&parentWindow_, "HWND"), vst3::kResultFalse);
  // Removing a view that never opened a window succeeds, and the plug-in hears neither an opening
  // nor a closing.
  EXPECT_EQ(view->removed(), vst3::kResultOk);
  EXPECT_THAT(probe_.calls, testing::IsEmpty());
}

TEST_F(Vst3Binding, TheWindowBelongsToTheViewThatOpenedItAndGoesWithIt) {
  const BalkyEditor& editor = AddEditor();
  // Counted before the views exist, because each view holds one reference to the plug-in and must
  // give it back.
  const uint32_t references = probe_.ReferenceCount();
  View first(probe_.createView("editor"));
  View second(probe_.createView("editor"));
  EXPECT_EQ(probe_.ReferenceCount(), references + 2);
  EXPECT_EQ(first->attached(&parentWindow_, "HWND"), vst3::kResultOk);
  EXPECT_EQ(second->attached(&parentWindow_, "HWND"), vst3::kResultFalse);
  // The second view failed to open the window, so its end must not close the one that belongs to
  // the first.
  second.reset();
  EXPECT_TRUE(editor.HasOpenWindow());
  first.reset();
  EXPECT_FALSE(editor.HasOpenWindow());
  EXPECT_THAT(probe_.calls, ElementsAre("opened", "closing"));
  EXPECT_EQ(probe_.ReferenceCount(), references);
}

TEST_F(Vst3Binding, AViewWhoseWindowWentAwayLeavesAloneTheWindowOfTheNext) {
  BalkyEditor& editor = AddEditor();
  int secondParent = 0;
  View first(probe_.createView("editor"));
  View second(probe_.createView("editor"));
  ASSERT_EQ(first->attached(&parentWindow_, "HWND"), vst3::kResultOk);
  // As when the window is sent its closing message, or the host destroys it.
  editor.DestroyEditorWindow();
  ASSERT_EQ(second->attached(&secondParent, "HWND"), vst3::kResultOk);
  EXPECT_EQ(first->removed(), vst3::kResultOk);
  // The editor's handle is the parent it was opened in, so two different parents show whose window
  // is open.
  EXPECT_EQ(editor.EditorWindowHandle(), &secondParent);
  first.reset();
  EXPECT_EQ(editor.EditorWindowHandle(), &secondParent);
  second.reset();
  EXPECT_FALSE(editor.HasOpenWindow());
  // Destroying the window directly is not reported as a closing. The single one comes from
  // releasing the second view.
  EXPECT_THAT(probe_.calls, ElementsAre("opened", "opened", "closing"));
}

TEST_F(Vst3Binding, HearsOfANewSizeOnlyWhenItAskedForOne) {
  AddEditor();
  const View view(probe_.createView("editor"));
  GrantingFrame frame;
  // Without a frame there is nobody to ask, so this request must leave nothing pending that a
  // later onSize could answer.
  probe_.ResizeEditorWindow(1, 1);
  view->setFrame(&frame);
  // A size that the host sends by itself is not passed on to the plug-in.
  view->onSize(&frame.granted);
  EXPECT_THAT(probe_.calls, testing::IsEmpty());
  probe_.ResizeEditorWindow(80, 60);
  EXPECT_EQ(frame.granted, (vst3::ViewRect{0, 0, 80, 60}));
  // Repeats the size that resizeView already delivered. Only the answer to the request counts, so
  // "resized" appears once.
  view->onSize(&frame.granted);
  EXPECT_THAT(probe_.calls, ElementsAre("resized"));
}

TEST_F(Vst3Binding, AFailureReachesTheHostAsAnErrorAndTheCallWorksAgainOnceItPasses) {
  const BalkyEditor& editor = AddEditor();
  const View view(probe_.createView("editor"));
  const vst3::ProcessSetup setup{{}, {}, 64, 48000};
  // Taken before anything fails, so the last check can show that the failed calls left the state
  // unchanged.
  const std::vector<uint8_t> state = host_.SaveState();
  // Each entry runs twice, first failing and then succeeding, so a failure must not leave the
  // plug-in in a condition that blocks the next try. "removed" stands last because its success
  // closes the window.
  const struct {
    const char* entryPoint;
    std::function<vst3::Result()> call;
  } cases[] = {
      {"initialize",
       [&] {
         // Needed in both rounds, so that each starts from a plug-in that is not initialised.
         probe_.terminate();
         return probe_.initialize(nullptr);
       }},
      {"setupProcessing", [&] { return probe_.setupProcessing(&setup); }},
      {"setActive", [&] { return probe_.setActive(true); }},
      {"process", [&] { return host_.Process({.numSamples = 16}); }},
      {"getState",
       [&] {
         MemoryStream stream;
         return probe_.getState(&stream);
       }},
      {"setState", [&] { return host_.LoadState(state); }},
      {"removed", [&] { return view->removed(); }},
  };
  EXPECT_EQ(view->attached(&parentWindow_, "HWND"), vst3::kResultOk);
  for (const auto& c : cases) {
    probe_.fails = true;
    EXPECT_EQ(c.call(), vst3::kInternalError) << c.entryPoint;
    probe_.fails = false;
    EXPECT_EQ(c.call(), vst3::kResultOk) << c.entryPoint;
  }
  EXPECT_FALSE(editor.HasOpenWindow());
  EXPECT_EQ(host_.SaveState(), state);
}

TEST_F(Vst3Binding, ABlockThatFailsLeavesNoneOfTheHostsBuffersBound) {
  host_.Start();
  // The input is silent and the output is filled with 9, so a later write through a pointer that
  // was kept would be visible.
  std::vector<float> input(16), output(16, 9);
  std::array from = {input.data(), input.data()};
  std::array to = {output.data(), output.data()};
  probe_.fails = true;
  EXPECT_EQ(host_.Process<float>(from, to, 16), vst3::kInternalError);
  probe_.fails = false;
  // This block brings no buffers of its own. If those of the failed block were still bound,
  // processing would now write into output.
  EXPECT_EQ(host_.Process({.numSamples = 16}), vst3::kResultOk);
  EXPECT_THAT(output, Each(9));
}

TEST_F(Vst3Binding, TheHostsMenuNeedsAViewAndAHandlerThatHasMenus) {
  RecordingHandler withoutMenus;
  View view(probe_.createView("editor"));
  // No handler yet, so the request is dropped. The next one is dropped as well, because its
  // handler has no menus.
  probe_.ShowHostParameterMenu(0, 1, 1);
  probe_.setComponentHandler(&withoutMenus);
  probe_.ShowHostParameterMenu(0, 2, 2);
  // Also takes the probe off withoutMenus, which is destroyed at the end of this test.
  probe_.setComponentHandler(&handler_);
  probe_.ShowHostParameterMenu(3, 10, 20);
  EXPECT_EQ(handler_.menuView, view.get());
  view.reset();
  // The handler is still there but the view is gone, so no menu may open.
  probe_.ShowHostParameterMenu(0, 3, 3);

  EXPECT_THAT(handler_.calls, ElementsAre("restart values", "menu 3"));
  EXPECT_THAT(handler_.menu.popups, ElementsAre(FieldsAre(10, 20)));
  // The menu is back to its own single reference, so the one used to show it was released. The
  // handler has two, its own and the one that the plug-in holds.
  EXPECT_EQ(handler_.menu.ReferenceCount(), 1u);
  EXPECT_EQ(handler_.ReferenceCount(), 2u);
}

}  // namespace
