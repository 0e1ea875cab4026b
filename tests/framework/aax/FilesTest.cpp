// The host keeps its own copy of each value, which a program or bank file loaded in the editor
// changes behind its back.

#include <gmock/gmock.h>

#include "framework/aax/AAXParameters.h"
#include "plugin/ParameterId.h"
#include "tests/framework/aax/ProbePlug.h"
#include "tests/support/DamagedBank.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WindowlessEditor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct AAXFiles : ProbeSession {
  void Automate(int paramIndex, double normalized) {
    track.Automate(AAXParameterID(paramIndex).Get(), normalized);
  }

  ScratchFolder folder;
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
};

// Each round saves with kRate at 0.9, moves two parameters through the host and loads the file
// again. The effect's answer to the host must then equal the plug-in's own value for every
// parameter, not just the two that moved.
TEST_F(AAXFiles, AfterALoadTheHostHoldsThePlugInsValues) {
  const struct {
    const char* file;
    ZSPresetFunctionsMenu::EFileItem save, load;
    bool damaged;
  } cases[] = {{"a.fxp", kSaveProgram, kLoadProgram, false},
               {"a.fxb", kSaveBank, kLoadBank, false},
               {"damaged.fxb", kSaveBank, kLoadBank, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    editor.chosenFile = folder.PathOf(c.file);
    Automate(kRate, 0.9);
    UseFileMenu(c.save);
    if (c.damaged) {
      // A damaged program does not stop the bank from loading, so this round must pass the same
      // checks. It is also the only one that leaves a message.
      folder.Write(c.file, WithProgramDamaged(folder.Read(c.file), 1, kParameterCount));
    }
    Automate(kRate, 0.1);
    Automate(kCentre, 0.7);
    UseFileMenu(c.load);

    // kCentre was moved after the save, so only a load can take it off 0.7. Without this check the
    // comparison below would pass even if the file were ignored.
    EXPECT_NE(plug.ParameterAt(kCentre)->CurrentNormalized(), 0.7) << "nothing was loaded";
    for (int i = 0; i < plug.GetParameterCount(); ++i) {
      EXPECT_DOUBLE_EQ(track.ValueOf(AAXParameterID(i).Get()),
                       plug.ParameterAt(i)->CurrentNormalized())
          << plug.ParameterAt(i)->GetName();
    }
  }
  EXPECT_THAT(editor.messages, ElementsAre(HasSubstr("damaged")));
}

}  // namespace
