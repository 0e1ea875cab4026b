// A host that keeps its own copy of the parameter values has to be told when they all change.

#include <thread>

#include "tests/framework/vst3/CopyKeepingHost.h"
#include "tests/framework/vst3/Vst3Test.h"

#ifndef _WIN32
#include "tests/support/DamagedBank.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowlessEditor.h"
#endif

namespace {

using testing::ElementsAre;

class Vst3HostCopy : public Vst3Test {
 protected:
  // Destroyed before the fixture's plug-in, which its destructor still calls to take the handler
  // away.
  CopyKeepingHost host_{plugin_};
};

TEST_F(Vst3HostCopy, ShowsTheStartingValuesAndThoseOfARestoredSession) {
  host_.Attach();
  // The copy began with 0 everywhere and this host reads again only when told to, so equal values
  // mean that the plug-in reported them while the handler was being set.
  EXPECT_EQ(host_.shown, host_.Held());
  EXPECT_GT(host_.shown.at(kCentre), 0);

  HostedPlugin other(*module_.Factory());
  other.SelectPreset(kBellsPreset);
  other.Automate(kBypass, 1);
  other.Process();
  EXPECT_EQ(host_.Restore(other.SaveState()), vst3::kResultOk);
  EXPECT_EQ(host_.shown, host_.Held());
  EXPECT_EQ(host_.shown.at(kBypass), 1);
  // Restore hands the state over three times, yet that adds one report to the one from attaching.
  EXPECT_THAT(host_.calls, ElementsAre("restart values", "restart values"));
}

TEST_F(Vst3HostCopy, ShowsTheStartingValuesWhenItListsTheParametersAfterHandingOverItsHandler) {
  host_.Attach();
  // Wipes what the report on attaching had brought, so only a later report, from the editor
  // thread's own work, can fill the copy again.
  host_.ListParameters();
  host_.calls.clear();
  EXPECT_TRUE(RunEditorThreadUntil(component_, [&] { return host_.shown == host_.Held(); }));
  EXPECT_THAT(host_.calls, ElementsAre("restart values"));
  EXPECT_GT(host_.shown.at(kCentre), 0);
}

TEST_F(Vst3HostCopy, HearsOnTheEditorThreadOfAPresetThatTheAudioThreadRecalled) {
  host_.Attach();
  host_.calls.clear();
  std::thread audio([&] {
    plugin_.SelectPreset(kBellsPreset);
    plugin_.Process();
  });
  audio.join();
  // The recall has already changed the plug-in's values, but the audio thread must not call the
  // host, so the copy is still the old one.
  EXPECT_NE(host_.shown, host_.Held());
  EXPECT_THAT(host_.calls, testing::IsEmpty());

  EXPECT_TRUE(RunEditorThreadUntil(component_, [&] { return host_.shown == host_.Held(); }));
  EXPECT_THAT(host_.calls, ElementsAre("restart values"));
  EXPECT_EQ(host_.restartedOn, std::this_thread::get_id());
}

#ifndef _WIN32
// Only the editor that is linked in answers file dialogs for a test.
TEST_F(Vst3HostCopy, HearsOfALoadedProgramOrDamagedBankOnlyAtTheNextTick) {
  auto& plug = dynamic_cast<DrovaVST3&>(component_);
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  const ScratchFolder folder;
  // The editor answers a file dialog with this path, so it has to be set before each call that
  // asks for a file.
  editor.chosenFile = folder.PathOf("a.fxp");
  plug.SaveFxpProgram("");
  editor.chosenFile = folder.PathOf("a.fxb");
  plug.SaveFxbBank("");
  folder.Write("a.fxb", WithProgramDamaged(folder.Read("a.fxb"), 1, kParameterCount));
  host_.Attach();
  // Uses up the report still due after attaching; otherwise it would be taken for that of the
  // first load.
  plug.ReportValueChanges();

  for (const auto& [file, load] :
       {std::pair{"a.fxp", &DrovaBase::LoadFxpProgram}, {"a.fxb", &DrovaBase::LoadFxbBank}}) {
    host_.calls.clear();
    editor.chosenFile = folder.PathOf(file);
    (plug.*load)();
    EXPECT_THAT(host_.calls, testing::IsEmpty()) << file;
    plug.ReportValueChanges();
    EXPECT_THAT(host_.calls, ElementsAre("restart values")) << file;
  }
}
#endif

}  // namespace
