#include <windows.h>

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/graphics/win/IGraphicsWin.h"
#include "framework/graphics/win/WindowsSupport.h"

namespace {

/// What a file dialog makes of a list of extensions. Both are empty for an empty list.
struct FileTypes {
  explicit FileTypes(std::string_view list) {
    std::string patterns;
    while (!list.empty()) {
      const std::string_view word = list.substr(0, list.find(' '));
      list.remove_prefix(std::min(word.size() + 1, list.size()));
      if (word.empty()) continue;
      if (patterns.empty()) defaultExtension = word;
      patterns.append(patterns.empty() ? "*." : ";*.").append(word);
    }
    if (!patterns.empty()) filter = patterns + '\0' + patterns + '\0';
  }

  /// The name that is shown, then the patterns.
  std::string filter;
  std::string defaultExtension;
};

const char* TextOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

/// The dialogs take no longer paths, and a part of one would lead somewhere else.
const char* PathIfItFits(const ITextBuf& path) {
  return path.GetLength() < MAX_PATH ? path.Get() : "";
}

bool RunFileDialog(OPENFILENAMEA& dialog, EFileAction action) {
  const bool saving = action == EFileAction::Save;
  dialog.Flags = OFN_PATHMUSTEXIST | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const auto run = saving ? GetSaveFileNameA : GetOpenFileNameA;
  if (run(&dialog)) return true;
  // Windows shows no dialog at all when the proposal, such as a preset's name, is no file name.
  if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
  dialog.lpstrFile[0] = '\0';
  return run(&dialog);
}

UINT_PTR CALLBACK ColourDialogHookProc(HWND dialog, UINT id, WPARAM /*wParam*/, LPARAM lParam) {
  if (id == WM_INITDIALOG && lParam) {
    const LPARAM title = reinterpret_cast<const CHOOSECOLORA*>(lParam)->lCustData;
    if (title) SetWindowTextA(dialog, reinterpret_cast<const char*>(title));
  }
  return 0;
}

}  // namespace

void IGraphicsWin::AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                                  const char* extensions) {
  char path[MAX_PATH];
  CopyText(path, PathIfItFits(name));
  name.Assign("");
  if (!HasOpenWindow()) return;
  if (folder.GetLength() == 0) GetDesktopFolder(folder);
  const std::string startFolder = PathIfItFits(folder);
  const FileTypes types(extensions ? extensions : "");

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.lpstrFile = path;
  dialog.nMaxFile = sizeof path;
  dialog.lpstrInitialDir = TextOrNull(startFolder);
  dialog.lpstrFilter = TextOrNull(types.filter);
  dialog.lpstrDefExt = TextOrNull(types.defaultExtension);
  if (!RunFileDialog(dialog, action)) return;
  name.Assign(path);
  FolderOfPath(path, folder);
}

bool IGraphicsWin::AskForColour(IArgb& colour, const char* title) {
  if (!window_) return false;
  CHOOSECOLORA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  dialog.rgbResult = ToColourWord(colour);
  dialog.lpCustColors = customColours_.data();
  dialog.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_SOLIDCOLOR | CC_ANYCOLOR;
  dialog.lCustData = reinterpret_cast<LPARAM>(title);
  dialog.lpfnHook = ColourDialogHookProc;
  if (!ChooseColorA(&dialog)) return false;
  colour.red = GetRValue(dialog.rgbResult);
  colour.green = GetGValue(dialog.rgbResult);
  colour.blue = GetBValue(dialog.rgbResult);
  return true;
}

int IGraphicsWin::ShowMessageDialog(const char* text, const char* caption, int type) {
  return MessageBoxA(FindTopWindow(), text, caption, type);
}

HWND IGraphicsWin::FindTopWindow() {
  if (IsWindow(topWindow_)) return topWindow_;
  topWindow_ = nullptr;
  if (IsWindow(parent_)) {
    for (HWND window = parent_; window; window = GetParent(window)) topWindow_ = window;
    ReadWindowClass(topWindow_, topWindowClass_);
  } else if (topWindowClass_.GetLength() > 0) {
    EnumWindows(MatchTopWindowProc, reinterpret_cast<LPARAM>(this));
  }
  return topWindow_;
}

BOOL CALLBACK IGraphicsWin::MatchTopWindowProc(HWND window, LPARAM editor) {
  auto& self = *reinterpret_cast<IGraphicsWin*>(editor);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId != GetCurrentProcessId()) return TRUE;
  ITextBuf className;
  ReadWindowClass(window, className);
  if (std::strcmp(className.Get(), self.topWindowClass_.Get()) != 0) return TRUE;
  self.topWindow_ = window;
  return FALSE;
}
