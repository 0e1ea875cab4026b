/*
 * Runs the save and load commands against real files in a scratch folder, with an editor that
 * answers the file dialog from a preset path. Each test then compares three traces: the questions
 * and errors the editor saw, the calls the host received and the entries left in the folder. The
 * last trace exposes temporary files that a save failed to remove.
 */
#include <gmock/gmock.h>

#include "tests/framework/Plugs.h"
#include "tests/support/ScratchFolder.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The plug-in owns the editor, so the reference has to be declared after it. All preset slots are
// filled first, which gives the banks known contents.
struct FileOperations : testing::Test {
  FileOperations() {
    plug.FillAllPresetsFromState();
    editor.path = folder.PathOf("file");
  }

  ScratchFolder folder;
  SmallPlug plug;
  FakeEditor& editor = FakeEditor::BindTo(plug);
};

TEST_F(FileOperations, SaveAndLoadThroughTheDialogAndTellTheHost) {
  folder.Write("file", "replaced");
  // A save must not use this name for its own temporary file, or the user's file would be lost.
  folder.Write("file.tmp", "the user's own");
  EXPECT_TRUE(plug.SaveFxpProgram("sound"));
  plug.ParameterAt(1)->SetValue(9);
  EXPECT_TRUE(plug.LoadFxpProgram());
  EXPECT_THAT(plug.Values(), ElementsAre(1, 4, 440));

  EXPECT_TRUE(plug.SaveFxbBank("all"));
  plug.ModifyCurrentPreset("renamed");
  EXPECT_TRUE(plug.LoadFxbBank());
  EXPECT_EQ(plug.PresetNameAt(0), "Empty");

  // The first question has no folder yet. The dialog answers with "last/", and the later questions
  // show that the plug-in kept it for programs and banks alike.
  EXPECT_THAT(editor.questions, ElementsAre("save sound.fxp", "open last/.fxp", "save last/all.fxb",
                                            "open last/.fxb"));
  EXPECT_EQ(plug.calls, std::vector(2, HostCall{SmallPlug::PresetChanged}));
  EXPECT_THAT(editor.errors, IsEmpty());
  EXPECT_EQ(folder.Read("file.tmp"), "the user's own");
  EXPECT_EQ(folder.CountEntries(), 2);
}

TEST_F(FileOperations, CancellingShowsNothing) {
  // An empty path stands for a cancelled dialog.
  editor.path = "";
  EXPECT_FALSE(plug.SaveFxpProgram("sound") || plug.LoadFxbBank());
  EXPECT_FALSE(SmallPlug().SaveFxbBank("no editor"));
  EXPECT_THAT(editor.errors, IsEmpty());
}

TEST_F(FileOperations, AFailureSaysWhatWasWrong) {
  EXPECT_FALSE(plug.LoadFxpProgram());
  // This save has to succeed, since the next two loads need an existing file: first a program read
  // as a bank, then the same file stretched to 2 MiB.
  EXPECT_TRUE(plug.SaveFxpProgram(""));
  EXPECT_FALSE(plug.LoadFxbBank());
  std::filesystem::resize_file(editor.path, 2 << 20);
  EXPECT_FALSE(plug.LoadFxpProgram());

  editor.path = folder.PathOf("folder");
  std::filesystem::create_directory(editor.path);
  EXPECT_FALSE(plug.SaveFxbBank(""));

  EXPECT_THAT(editor.errors, ElementsAre(HasSubstr("not be read"), HasSubstr("not a bank"),
                                         HasSubstr("too large"), HasSubstr("not be written")));
  EXPECT_THAT(plug.calls, IsEmpty());
  EXPECT_EQ(folder.CountEntries(), 2);
}

#ifndef _WIN32
TEST_F(FileOperations, ASaveThatRunsOutOfRoomLeavesTheOldFile) {
  folder.Write("file", "precious");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{100, usual.rlim_max};
  // Ignoring the signal lets the write fail with an error; by default it would end the process.
  std::signal(SIGXFSZ, SIG_IGN);

  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = plug.SaveFxbBank("");
  // The usual limit returns before the expectations, so that their own output is not limited.
  // Keeping the hard limit unchanged is what permits raising the soft one again.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  EXPECT_EQ(folder.Read("file"), "precious");
  EXPECT_EQ(folder.CountEntries(), 1);
}
#endif

}  // namespace
