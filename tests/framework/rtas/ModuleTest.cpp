/*
 * Loads the built module as a host does, finds its four exports and drives it through them alone.
 * RTASInstance wraps the calls on one effect, and RTASTestHost supplies the MIDI packets and
 * collects control reports. The tests cover the descriptions, audio in each channel configuration,
 * saved state, notes and the editor in a real window. The fixture loads the module before each
 * test and frees it afterwards, so no state passes between tests by way of the module.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "plugin/ParameterId.h"
#include "tests/framework/rtas/RTASInstance.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ReferenceRender.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Channels = RTASInstance::Channels;

// The state begins with the parameters' values as doubles, so parameter 2 starts at byte 16. They
// are copied out because a byte buffer promises no alignment for a double.
double SavedValue(const RTASInstance& instance, int paramIndex) {
  double value = 0;
  std::memcpy(&value, &instance.Save().State().at(paramIndex * sizeof value), sizeof value);
  return value;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  // Once a NaN is met it stays: std::max(NaN, x) compares false and gives back its first argument.
  // Since a NaN fails both EXPECT_LT and EXPECT_GT, one bad sample fails the test.
  for (const float sample : samples)
    peak = std::isnan(sample) ? NAN : std::max(peak, std::abs(sample));
  return peak;
}

/// Each test is a session of its own: it loads the built module, and checks that it unloads.
class RTASModule : public testing::Test {
 protected:
  using enum ControlReport::EKind;

  // A failed assertion leaves before the host is made. TearDown still runs then, and resetting the
  // empty optional does nothing.
  void SetUp() override {
    module = LoadLibraryA(ZINTRA_RTAS_MODULE);
    ASSERT_NE(module, nullptr) << GetLastError();
    RTASExports exports;
    ASSERT_TRUE(Find(exports.open, "WinPlugInOpen") && Find(exports.newPlugIn, "NewPlugIn") &&
                Find(exports.getRoutines, "_PI_GetRoutineDescriptor") &&
                Find(exports.close, "WinPlugInClose"));
    host.emplace(exports);
  }

  void TearDown() override {
    // The host goes first, as its exports point into the module that is freed next.
    host.reset();
    FreeLibrary(module);
    EXPECT_EQ(GetModuleHandleA("ZintraSeries.dll"), nullptr);
    WNDCLASSA windowClass;
    // Windows does not drop a DLL's window classes when it unloads, so the module has to
    // unregister its own. The handle is no longer valid here and serves only as a key for the
    // search.
    EXPECT_FALSE(GetClassInfoA(module, "DrovaLocal", &windowClass));
  }

  // The type comes from the field that is filled in, so each export is cast to the signature
  // declared in RTASExports. A missing export leaves the field null and answers false.
  template <typename Function>
  bool Find(Function& function, const char* name) {
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
  }

  HMODULE module = nullptr;
  std::optional<RTASTestHost> host;
};

TEST_F(RTASModule, DescribesTheProductAndItsThreeEffectTypes) {
  using testing::StrEq;
  RTASGroupInfo group;
  host->routines->describe(host->group, group);
  EXPECT_THAT(group, FieldsAre(StrEq("Tavrosk Plugins\nTavrosk\ntavK\n"), FourCharCode("tavK"),
                               StrEq("ZintraSeries\nZSV3"), 3, ElementsAre(14), 3));

  const struct {
    int32_t id;
    int input, output;
  } types[] = {
      {FourCharCode("ZSN1"), 0, 0}, {FourCharCode("ZSN2"), 0, 1}, {FourCharCode("ZSN3"), 1, 1}};
  int index = 0;
  for (const auto& t : types) {
    RTASTypeInfo type;
    // Counting starts at 1, hence the increment before the call.
    host->routines->describeType(host->group, ++index, type);
    EXPECT_THAT(type, FieldsAre(t.id, FourCharCode("Qvmx"), 32, 6, t.input, t.output, 0,
                                StrEq("ZintraSeries\nZSV3"), ElementsAre(8, 48, 55)));
  }

  const RTASInstance instance(*host);
  int controls = 0;
  instance.Call(&RTASRoutines::countControls, controls);
  // The bypass and 35 parameters. Control 36 is therefore parameter 34, the last one.
  EXPECT_EQ(controls, 36);
  EXPECT_EQ(instance.ControlName(36), "Soft Clipping Enable");
  EXPECT_EQ(instance.ControlText(ControlOf(kNumPartials)), "10");
  EXPECT_EQ(instance.Save().Get().size, 336);
  EXPECT_THAT(host->midi.inputNames, ElementsAre("ZintraSeries Midi"));
}

TEST_F(RTASModule, SoundsAndBypassesInEveryChannelConfiguration) {
  const struct {
    char type[5];
    int inputs, outputs;
  } cases[] = {{"ZSN1", 1, 1}, {"ZSN2", 1, 2}, {"ZSN3", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const RTASInstance instance(*host, c.type);
    instance.SetControl(ControlOf(kWetLevel), INT_MAX);
    // With silent input, whatever is heard comes from the plug-in itself.
    const Channels silence(c.inputs, std::vector<float>(8000));
    for (const auto& channel : instance.Render(silence, c.outputs)) EXPECT_GT(Peak(channel), 0.01);

    instance.SetControl(kBypassControl, INT_MAX);
    Channels input = {{0.25F, -0.5F}, {0.125F, 1}};
    input.resize(c.inputs);
    Channels expected = input;
    // An output without an input of its own must be silent: for ZSN2 the result is {0.25, -0.5}
    // and {0, 0}. The comparison is exact, so bypassing may not alter a sample.
    expected.resize(c.outputs, {0, 0});
    EXPECT_EQ(instance.Render(input, c.outputs), expected);
  }
}

TEST_F(RTASModule, RestoresTheStateAndGivesTheAudioOfTheDirectlyLinkedPlugIn) {
  constexpr int kBlockSize = ReferenceRender::kBlockSize;
  host->maximumQuantum = kBlockSize;
  // Stepped tones, notes, and an effect on the input.
  for (const int preset : {3, 24, 27}) {
    const ReferenceRender reference(preset);
    const RTASInstance instance(*host, "ZSN3", static_cast<int>(ReferenceRender::kSampleRate));
    instance.Load(ChunkRecord(reference.state));
    EXPECT_EQ(instance.Save().State(), reference.state) << preset;

    std::vector<float> errors;
    // Each pass copies a full block from the input, so kFrames has to be a whole multiple of
    // kBlockSize.
    for (int start = 0; start < ReferenceRender::kFrames; start += kBlockSize) {
      Channels input;
      for (const auto& channel : reference.input) {
        input.emplace_back(channel.begin() + start, channel.begin() + start + kBlockSize);
      }
      // Needed for each block, since Render empties the host's packets.
      host->midi.SetPackets({ReferenceRender::NotesOfBlock(start)});
      const Channels output = instance.Render(input, 2);
      for (int channel = 0; channel < 2; ++channel) {
        for (int i = 0; i < kBlockSize; ++i) {
          // The reference is in double precision and is rounded to float first, so that rounding
          // does not count as an error.
          errors.push_back(output[channel][i] -
                           static_cast<float>(reference.output[channel][start + i]));
        }
      }
    }
    EXPECT_LT(Peak(errors), 1e-6) << preset;
  }
}

TEST_F(RTASModule, PlaysNotesAndDoesNotHoldOneThatWasReleasedDuringBypass) {
  const RTASInstance instance(*host, "ZSN1");
  for (const int parameter : {kWetLevel, kControlMode, kEnvEnable}) {
    instance.SetControl(ControlOf(parameter), INT_MAX);
  }
  instance.SetControl(ControlOf(kEnvRelease), INT_MIN);
  // Renders two blocks and measures the second. The events reach only the first, so the peak tells
  // whether a note is still sounding up to 20000 frames later, not whether it was ever heard.
  const auto play = [&](std::vector<IMidiEvent> events) {
    const Channels silence = {std::vector<float>(20000)};
    host->midi.SetPackets({std::move(events)});
    instance.Render(silence, 1);
    return Peak(instance.Render(silence, 1).front());
  };

  EXPECT_LT(play({}), 1e-4);
  EXPECT_GT(play({{100, 0x90, 64, 127}}), 0.01);
  instance.SetControl(kBypassControl, INT_MAX);
  // Note 64 is released and note 67 struck while the bypass is on. Neither may sound afterwards.
  play({{0, 0x80, 64, 0}, {5, 0x90, 67, 127}});
  instance.SetControl(kBypassControl, INT_MIN);
  EXPECT_LT(play({}), 1e-4);
}

TEST_F(RTASModule, CarriesAutomatedValuesIntoAnotherInstanceThroughItsChunk) {
  const RTASInstance first(*host);
  // INT_MIN / 2 lies a quarter of the way up the control's range from INT_MIN to INT_MAX.
  first.SetControl(ControlOf(kCentre), INT_MIN / 2);
  first.SetControl(ControlOf(kEfxMode), INT_MAX);
  EXPECT_NEAR(SavedValue(first, kCentre), 45, 1e-6);

  const RTASInstance second(*host, "ZSN1", 48000);
  // Shows that the states differ at first, without which the later match would prove nothing.
  EXPECT_FALSE(second.Matches(first.Save()));
  EXPECT_EQ(second.Load(first.Save()), kRTASNoError);
  EXPECT_TRUE(second.Matches(first.Save()));
  // Compares the whole record, header included.
  EXPECT_EQ(second.Save().bytes, first.Save().bytes);
  EXPECT_EQ(second.ControlText(ControlOf(kEfxMode)), "filter");
}

TEST_F(RTASModule, ShowsItsEditorWhoseKnobsAutomateOrYieldToTheHostsAutomationClick) {
  constexpr POINT kShapeKnob = {220, 220};
  const HostWindow window(540, 560);
  const RTASInstance instance(*host);
  HostRect bounds;
  instance.Call(&RTASRoutines::getEditorBounds, bounds);
  EXPECT_EQ(bounds, (HostRect{0, 0, 520, 500}));
  ASSERT_EQ(instance.OpenEditor(window.Get()), kRTASNoError);
  const HWND editor = window.FindEditor();
  ASSERT_NE(editor, nullptr);
  // Painting depends on window messages, so they are pumped until the knob's pixel is no longer
  // black.
  EXPECT_TRUE(PumpUntil([&] { return ScreenColourAt(editor, kShapeKnob.x, kShapeKnob.y) != 0; }));

  SendMouse(editor, WM_LBUTTONDOWN, kShapeKnob.x, kShapeKnob.y, MK_LBUTTON);
  SendMouse(editor, WM_MOUSEMOVE, kShapeKnob.x, kShapeKnob.y + 40, MK_LBUTTON);
  SendMouse(editor, WM_LBUTTONUP, kShapeKnob.x, kShapeKnob.y + 40);
  const int control = ControlOf(kShape);
  const std::vector<ControlReport> reports = host->TakeReports();
  // Stops the test here if there are fewer reports, because end()[-2] below needs at least two.
  ASSERT_GE(reports.size(), 3U);
  EXPECT_EQ(reports.front(), (ControlReport{Touched, control}));
  // The last change must carry the value at which the control came to rest.
  EXPECT_EQ(reports.end()[-2], (ControlReport{Changed, control, instance.ControlValue(control)}));
  EXPECT_EQ(reports.back(), (ControlReport{Released, control}));
  EXPECT_LT(SavedValue(instance, kShape), 1);

  // While these keys are down, a click goes to the host's window and must not move the knob, so no
  // reports follow.
  host->HoldKeys({55, 59});
  Click(editor, kShapeKnob.x, kShapeKnob.y);
  // The position arrives in the coordinates of the host's window: (220, 220) in the editor becomes
  // (240, 260).
  EXPECT_THAT(window.Received(WM_LBUTTONDOWN),
              ElementsAre(FieldsAre(WM_LBUTTONDOWN, MK_LBUTTON,
                                    MAKELPARAM(kShapeKnob.x + 20, kShapeKnob.y + 40))));
  EXPECT_EQ(instance.ControlUnderMouse(), control);
  // The first answer used up the click, so asking again gives 0.
  EXPECT_EQ(instance.ControlUnderMouse(), 0);
  EXPECT_THAT(host->TakeReports(), testing::IsEmpty());

  // A message that the editor passes on to its parent must arrive there once.
  SendMessageA(editor, WM_MEASUREITEM, 7, 0);
  EXPECT_EQ(window.Received(WM_MEASUREITEM).size(), 1U);
  instance.CloseEditor();
  EXPECT_EQ(window.FindEditor(), nullptr);
}

}  // namespace
