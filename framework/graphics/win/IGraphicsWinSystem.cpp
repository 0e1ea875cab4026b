/*
 * Answers the editor's requests to the system: folders, web pages, images from resources and
 * fonts. The folder methods write into the caller's buffer, while the image and font methods
 * return null when they have nothing to give. The methods share no changing state and need no
 * order among themselves; they only read the window and module handles.
 */
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
#include <wininet.h>

#include <cstring>

#include "framework/graphics/win/IGraphicsWin.h"
#include "framework/graphics/win/WindowsSupport.h"
#include "platform/imaging/KitGdiFont.h"
#include "platform/imaging/Png.h"

namespace {

void ReadShellFolder(int folderId, ITextBuf& folder) {
  char path[MAX_PATH];
  const bool known = SHGetFolderPathA(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK;
  folder.Assign(known ? path : "");
}

bool OpenWithShell(HWND owner, const char* address) {
  constexpr INT_PTR kLastErrorCode = 32;
  // The result is not a real handle: ShellExecuteA reports success by a value above 32.
  const HINSTANCE result = ShellExecuteA(owner, "open", address, nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

BYTE NativeQuality(EFontQuality quality) {
  switch (quality) {
    case EFontQuality::Default:
      return DEFAULT_QUALITY;
    case EFontQuality::ClearType:
      return CLEARTYPE_QUALITY;
    case EFontQuality::AntiAliased:
      return ANTIALIASED_QUALITY;
    default:
      return NONANTIALIASED_QUALITY;
  }
}

}  // namespace

void IGraphicsWin::GetHostFolder(ITextBuf& folder) { ModuleFolderText(nullptr, folder); }

void IGraphicsWin::GetModuleFolder(ITextBuf& folder) { ModuleFolderText(instance_, folder); }

void IGraphicsWin::GetDesktopFolder(ITextBuf& folder) { ReadShellFolder(CSIDL_DESKTOP, folder); }

void IGraphicsWin::GetUserDataFolder(ITextBuf& folder) {
  ReadShellFolder(CSIDL_LOCAL_APPDATA, folder);
}

// Without confirmText the page opens unasked. A refusal returns false in silence, while a missing
// connection and a failed launch both show errorText, if there is one.
bool IGraphicsWin::OpenWebPage(const char* address, const char* title, const char* confirmText,
                               const char* errorText) {
  if (confirmText && MessageBoxA(window_, confirmText, title, MB_YESNO) != IDYES) return false;
  DWORD connection = 0;
  if (InternetGetConnectedState(&connection, 0) && OpenWithShell(window_, address)) return true;
  if (errorText) MessageBoxA(window_, errorText, title, MB_OK);
  return false;
}

std::unique_ptr<KitBitmap> IGraphicsWin::LoadResourceImage(int resourceId, const char* name) {
  // The name serves only for its ending, compared without regard to case, so "knob.PNG" passes.
  // The image itself is found by resourceId.
  const char* const dot = std::strrchr(name, '.');
  if (!dot || lstrcmpiA(dot, ".png") != 0) return nullptr;
  return imaging::LoadPngResource(instance_, resourceId);
}

std::unique_ptr<KitCachedFont> IGraphicsWin::CreateSystemFont(const ITextStyle& style) {
  constexpr int kTenthsPerDegree = 10;
  LOGFONTA description{};
  description.lfHeight = style.size;
  // Windows counts in tenths of a degree, so 90 becomes 900. Both fields get the same angle, as
  // GDI's compatible graphics mode requires.
  description.lfEscapement = description.lfOrientation = style.orientation * kTenthsPerDegree;
  // The style is a single value, so a font is bold or italic but not both.
  description.lfWeight = style.style == EFontStyle::Bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = style.style == EFontStyle::Italic;
  description.lfQuality = NativeQuality(style.quality);
  CopyText(description.lfFaceName, style.face);
  const HFONT font = CreateFontIndirectA(&description);
  return font ? std::make_unique<KitGdiFont>(font) : nullptr;
}
