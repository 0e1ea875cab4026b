#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include "tests/framework/graphics/win/ModalUser.h"
#include "tests/support/ScratchFolder.h"

namespace {

HWND FileNameField(HWND dialog) {
  const HWND combo = GetDlgItem(dialog, cmb13);
  return combo ? combo : GetDlgItem(dialog, edt1);
}

TEST(FileDialog, SavingProposesTheNameAndAddsTheFirstExtension) {
  EditorRig rig;
  const ScratchFolder scratch;
  CreateDirectoryA(scratch.PathOf("sub").c_str(), nullptr);
  const ModalUser user(ModalUser::kDialog, [](HWND dialog) {
    EXPECT_EQ(TextOf(FileNameField(dialog)), "Rising");
    EXPECT_EQ(TextOf(GetDlgItem(dialog, cmb1)), "*.fxp;*.fxb");
    SetWindowTextA(FileNameField(dialog), "sub\\Falling");
    ModalUser::Press(dialog, IDOK);
  });
  ITextBuf name("Rising");
  ITextBuf folder(scratch.PathOf("").c_str());
  rig.editor->AskForFileName(name, EFileAction::Save, folder, "fxp  fxb");
  EXPECT_STRCASEEQ(name.Get(), scratch.PathOf("sub\\Falling.fxp").c_str());
  EXPECT_STRCASEEQ(folder.Get(), scratch.PathOf("sub\\").c_str());
  SetCurrentDirectoryA("\\");
}

TEST(FileDialog, CancellingGivesNoNameHoweverLongTheTextsAre) {
  EditorRig rig;
  ITextBuf desktop;
  rig.editor->GetDesktopFolder(desktop);
  const std::string endless(5000, 'x');
  for (const std::string& start : {endless, std::string()}) {
    const ModalUser user(ModalUser::kDialog,
                         [](HWND dialog) { ModalUser::Press(dialog, IDCANCEL); });
    ITextBuf name(endless.c_str());
    ITextBuf folder(start.c_str());
    rig.editor->AskForFileName(name, EFileAction::Open, folder, endless.substr(0, 300).c_str());
    EXPECT_TRUE(user.HasActed());
    EXPECT_STREQ(name.Get(), "");
    EXPECT_EQ(folder.Get(), start.empty() ? desktop.Get() : start);
  }
}

TEST(ColourDialog, StartsFromTheColourAndKeepsItsAlpha) {
  constexpr int kRedField = 706;
  EditorRig rig;
  IArgb colour{77, 10, 20, 30};
  for (const int button : {IDCANCEL, IDOK}) {
    const ModalUser user(ModalUser::kDialog, [&](HWND dialog) {
      EXPECT_EQ(TextOf(dialog), "Tint");
      EXPECT_EQ(TextOf(GetDlgItem(dialog, kRedField)), "10");
      SetDlgItemInt(dialog, kRedField, 200, FALSE);
      ModalUser::Press(dialog, button);
    });
    EXPECT_EQ(rig.editor->AskForColour(colour, "Tint"), button == IDOK);
  }
  EXPECT_EQ(colour, (IArgb{77, 200, 20, 30}));
}

TEST(Dialogs, NoneOpensWithoutAnEditorWindow) {
  EditorRig rig;
  rig.editor->DestroyEditorWindow();
  const ModalUser user(ModalUser::kDialog, [](HWND dialog) { ModalUser::Press(dialog, IDCANCEL); });
  ITextBuf name("Rising");
  ITextBuf folder;
  IArgb colour;
  rig.editor->AskForFileName(name, EFileAction::Save, folder, "fxp");
  EXPECT_STREQ(name.Get(), "");
  EXPECT_FALSE(rig.editor->AskForColour(colour, nullptr));
  EXPECT_FALSE(user.HasActed());
}

TEST(MessageDialog, BelongsToATopWindowThatStillExists) {
  EditorRig rig;
  const ModalUser user(ModalUser::kDialog, [&](HWND dialog) {
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), rig.host.Get());
    ModalUser::Press(dialog, IDNO);
  });
  EXPECT_EQ(rig.editor->ShowMessageDialog("Sure?", "Question", MB_YESNO), IDNO);

  DestroyWindow(rig.host.Get());
  EXPECT_EQ(rig.editor->FindTopWindow(), nullptr);
  const HostWindow successor;
  EXPECT_EQ(rig.editor->FindTopWindow(), successor.Get());
}

TEST(WebPage, ReportsAFailureButNotARefusal) {
  constexpr char kAddress[] = "no-such-scheme:page";
  EditorRig rig;
  {
    const ModalUser user(ModalUser::kDialog, [](HWND dialog) { ModalUser::Press(dialog, IDNO); });
    EXPECT_FALSE(rig.editor->OpenWebPage(kAddress, "Web", "Open it?", "It failed"));
  }
  const ModalUser user(ModalUser::kDialog, [](HWND dialog) {
    EXPECT_EQ(TextOf(GetDlgItem(dialog, 0xFFFF)), "It failed");
    ModalUser::Press(dialog, IDOK);
  });
  EXPECT_FALSE(rig.editor->OpenWebPage(kAddress, "Web", nullptr, "It failed"));
  EXPECT_TRUE(user.HasActed());
}

}  // namespace
