// What only the built DLL can show: its linkage, its resources and its editor window.

#include <windows.h>

#include <functional>
#include <optional>
#include <set>

#include "tests/framework/vst3/CopyKeepingHost.h"
#include "tests/framework/vst3/RecordingHandler.h"
#include "tests/framework/vst3/Vst3Test.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ReferenceRender.h"
#include "tools/host/EditorWindow.h"

namespace {

using testing::ElementsAre;

// Windows finds a loaded module by its file name, so this has to be the name of the built file.
constexpr const char* kModuleName = "ZintraSeries.vst3";
/// On the Centre knob.
constexpr int kKnobX = 55;
constexpr int kKnobY = 220;
/// On the button that steps to the next preset.
constexpr int kNextPresetX = 185;
constexpr int kNextPresetY = 8;

using Vst3Module = Vst3Test;

/// The loaded module's record at a relative address.
template <class T>
const T* At(size_t address) {
  // A module's handle is the address at which it is mapped, and its records refer to one another
  // by their distance from there. The module has to be loaded, as otherwise the handle is null.
  return reinterpret_cast<const T*>(reinterpret_cast<char*>(GetModuleHandleA(kModuleName)) +
                                    address);
}

template <class T>
const T* Directory(int entry) {
  // The DOS header at address 0 gives the place of the NT headers, whose table gives the relative
  // address of each directory. Ask only for a directory that the module has, since an absent one
  // has address 0.
  const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
  return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

TEST_F(Vst3Module, ExportsItsEntryPointsAndImportsOnlyFromWindows) {
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  std::vector<std::string> names;
  // The export directory leads to an array of relative addresses, one for each name. The format
  // keeps the names sorted, hence the alphabetical order expected below.
  for (const DWORD name : std::span(At<DWORD>(exports->AddressOfNames), exports->NumberOfNames)) {
    names.emplace_back(At<char>(name));
  }
  EXPECT_THAT(names, ElementsAre("ExitDll", "GetPluginFactory", "InitDll"));

  std::vector<std::string> libraries;
  const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
  // The import table carries no count and ends with a record whose Name is 0. The names are put in
  // lower case, in the string's own buffer, because their case may vary.
  for (; import->Name; ++import) CharLowerA(libraries.emplace_back(At<char>(import->Name)).data());
  EXPECT_THAT(libraries, testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll",
                                              "gdi32.dll", "kernel32.dll", "msvcrt.dll",
                                              "shell32.dll", "user32.dll", "wininet.dll"}));
  EXPECT_TRUE(FindResource(GetModuleHandleA(kModuleName), MAKEINTRESOURCE(1), RT_VERSION));
}

/// Those of this thread's message-only windows in which a timer may run.
int CountTimerWindows() {
  int count = 0;
  // Each search goes on behind the window found last, and null starts from the first. Others may
  // have such windows too, so a test compares with a count taken beforehand.
  for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, "STATIC", nullptr));) {
    ++count;
  }
  return count;
}

void SendNotes(HostedPlugin& plugin, const std::vector<IMidiEvent>& notes) {
  for (const IMidiEvent& note : notes) {
    // As in MIDI, a velocity of 0 ends a note. The others are scaled so that 127 becomes 1 and 64
    // about 0.504.
    if (note.GetVelocity() > 0) {
      plugin.NoteOn(note.GetNoteNumber(), static_cast<float>(note.GetVelocity()) / 127,
                    note.offset);
    } else {
      plugin.NoteOff(note.GetNoteNumber(), note.offset);
    }
  }
}

TEST_F(Vst3Module, SoundsAndSavesExactlyAsTheDirectlyLinkedPlugin) {
  for (const int preset : {kBellsPreset, kGatedPreset, kPhaserPreset}) {
    const ReferenceRender reference(preset);
    std::vector<uint8_t> state = reference.state;
    // Brought to the length of the state that this plug-in saves, or the comparison at the end
    // could not hold.
    state.resize(284);
    HostedPlugin plugin(*module_.Factory());
    ASSERT_EQ(plugin.LoadState(state), vst3::kResultOk);
    plugin.Start({.sampleRate = ReferenceRender::kSampleRate,
                  .blockSize = ReferenceRender::kBlockSize,
                  .sampleSize = vst3::ESampleSize::Float64});

    // A copy, because the blocks are processed in place and overwrite their input. At the end it
    // holds the whole output.
    auto audio = reference.input;
    for (int start = 0; start < ReferenceRender::kFrames; start += ReferenceRender::kBlockSize) {
      SendNotes(plugin, ReferenceRender::NotesOfBlock(start));
      std::array inPlace = {&audio[0][start], &audio[1][start]};
      plugin.Process<double>(inPlace, inPlace, ReferenceRender::kBlockSize);
    }
    // Two silent renders would be equal as well, so the sound has to be there before the
    // comparison means anything.
    EXPECT_GT(Peak(audio[0]), 0.01) << preset;
    EXPECT_EQ(audio, reference.output) << preset;
    EXPECT_EQ(plugin.SaveState(), state) << preset;
  }
}

// Does without the fixture, which would keep the module loaded, whereas each round has to begin
// with it absent. In the second round that check proves that the first one unloaded it.
TEST(Vst3Loading, TheModuleUnloadsAndDrawsItsEditorAgainWhenLoadedAgain) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_FALSE(GetModuleHandleA(kModuleName));
    // The order of these three matters: they go in reverse, so the window closes first, then the
    // instance is released, and the module is unloaded last.
    const PluginModule module(ZINTRA_MODULE_PATH);
    HostedPlugin plugin(*module.Factory());
    const EditorWindow window(plugin.Controller(), "Test");
    EXPECT_TRUE(PumpUntil([&] {
      const Picture picture = window.Capture();
      // More than 100 colours tell a drawn editor from a blank window. Painting may take some
      // messages, so the picture is taken again until it fits.
      return picture.width == 500 && picture.height == 520 &&
             std::set(picture.pixels.begin(), picture.pixels.end()).size() > 100;
    }));
  }
}

TEST_F(Vst3Module, TheEditorShowsAutomationAndOpensAgainAsItWasLeft) {
  const auto knobRow = [](const EditorWindow& window) {
    const Picture picture = window.Capture();
    // A strip over the full width around the knob: 65 rows from 195, which is 25 above the knob's
    // point, to 259.
    const auto row = picture.pixels.begin() + (kKnobY - 25) * picture.width;
    return std::vector(row, row + 65 * picture.width);
  };
  std::vector<uint32_t> shown;
  {
    const EditorWindow window(controller_, "Test");
    PumpMessages();
    const auto before = knobRow(window);
    plugin_.Automate(kCentre, 1);
    plugin_.Process();
    EXPECT_TRUE(PumpUntil([&] { return knobRow(window) != before; }));
    shown = knobRow(window);
  }
  // The first window has closed with its block, so this view has to draw the automated value from
  // what the plug-in kept.
  const EditorWindow window(controller_, "Test");
  EXPECT_TRUE(PumpUntil([&] { return knobRow(window) == shown; }));
}

TEST_F(Vst3Module, ADragIsOneHostEditAndARightClickOpensTheHostsMenu) {
  MenuHandler handler;
  controller_.setComponentHandler(&handler);
  {
    EditorWindow window(controller_, "Test");
    handler.calls.clear();
    SendMouse(window.Child(), WM_LBUTTONDOWN, kKnobX, kKnobY, MK_LBUTTON);
    SendMouse(window.Child(), WM_MOUSEMOVE, kKnobX, kKnobY - 20, MK_LBUTTON);
    SendMouse(window.Child(), WM_LBUTTONUP, kKnobX, kKnobY - 20);
    // A move may report more than one edit. Dropping equal neighbours leaves the order of begin,
    // perform and end to be checked.
    handler.calls.erase(std::unique(handler.calls.begin(), handler.calls.end()),
                        handler.calls.end());
    EXPECT_THAT(handler.calls, ElementsAre("begin 0", "perform 0", "end 0"));
    EXPECT_GT(Plain(kCentre), 61);
    EXPECT_NEAR(controller_.getParamNormalized(kCentre), handler.lastValue, 1e-12);

    handler.calls.clear();
    SendMouse(window.Child(), WM_RBUTTONDOWN, kKnobX, kKnobY, MK_RBUTTON);
    SendMouse(window.Child(), WM_RBUTTONUP, kKnobX, kKnobY);
    EXPECT_THAT(handler.calls, ElementsAre("menu 0"));
    EXPECT_EQ(handler.menuView, &window.View());
    // The menu opens at the point clicked, in the coordinates of the view.
    EXPECT_THAT(handler.menu.popups, ElementsAre(std::pair(kKnobX, kKnobY)));
  }
  controller_.setComponentHandler(nullptr);
}

TEST_F(Vst3Module, APresetPickedInTheEditorReachesTheHostsCopyAsNoEdit) {
  CopyKeepingHost host(plugin_);
  host.Attach();
  const EditorWindow window(controller_, "Test");
  host.calls.clear();
  Click(window.Child(), kNextPresetX, kNextPresetY);
  EXPECT_NE(Plain(kCentre), 60);
  // This host takes a value outside a gesture only by reading all of them on a restart. The equal
  // copy and the single restart thus show that the preset arrived as a whole and not as a series
  // of edits.
  EXPECT_EQ(host.shown, host.Held());
  EXPECT_THAT(host.calls, ElementsAre("restart values"));
}

TEST_F(Vst3Module, KeepsItsTimerOnlyWhileItHasAHandlerAndIsNeitherTerminatedNorReleased) {
  const int before = CountTimerWindows();
  RecordingHandler handler;
  controller_.setComponentHandler(&handler);
  EXPECT_EQ(CountTimerWindows(), before + 1);
  controller_.setComponentHandler(nullptr);
  EXPECT_EQ(CountTimerWindows(), before);
  controller_.setComponentHandler(&handler);
  // The handler is still set here, so termination itself has to stop the timer.
  component_.terminate();
  EXPECT_EQ(CountTimerWindows(), before);

  // Released by a host that never initialised it.
  vst3::PClassInfo info;
  void* object = nullptr;
  ASSERT_EQ(module_.Factory()->getClassInfo(0, &info), vst3::kResultOk);
  ASSERT_EQ(
      module_.Factory()->createInstance(info.cid.data(), vst3::IComponent::kId.data(), &object),
      vst3::kResultOk);
  // Takes over the reference that createInstance handed out. The query in the next statement gives
  // its own back at once, so the reset below drops the last one and destroys the instance.
  vst3::Ref<vst3::IComponent> instance(static_cast<vst3::IComponent*>(object));
  vst3::Query<vst3::IEditController>(instance.get())->setComponentHandler(&handler);
  EXPECT_EQ(CountTimerWindows(), before + 1);
  instance.reset();
  EXPECT_EQ(CountTimerWindows(), before);
}

TEST_F(Vst3Module, AViewWhoseWindowWentAwayLeavesAloneTheWindowOfTheNext) {
  // The window can go by a request to close or by being destroyed outright; the view itself
  // remains in both cases.
  const std::function<void(HWND)> takeAway[] = {
      [](HWND editor) { SendMessageA(editor, WM_CLOSE, 0, 0); },
      [](HWND editor) { DestroyWindow(editor); }};
  for (const auto& take : takeAway) {
    // Optional, so that the first view can be destroyed while the second is on show.
    std::optional<EditorWindow> first(std::in_place, controller_, "First");
    take(first->Child());
    ASSERT_FALSE(first->Child());
    const EditorWindow second(controller_, "Second");
    const HWND shown = second.Child();
    first.reset();
    EXPECT_TRUE(IsWindow(shown));
  }
}

}  // namespace
