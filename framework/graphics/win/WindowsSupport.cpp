/*
 * Holds the small conversions that the Windows side of the editor shares: mouse keys, colours,
 * window measures and file folders. The functions keep no state, and failed queries for a
 * rectangle or a module path end in zeros or an empty folder.
 */
#include "framework/graphics/win/WindowsSupport.h"

#include <vector>

namespace {

bool IsAltDown(const IHostHooks& hooks) {
  switch (hooks.GetAltKeySource()) {
    case EAltKeySource::Host:
      return hooks.IsAltDownInHost();
    case EAltKeySource::Keyboard:
      // A negative result means the key is down. This call reads the key as it is now, the one
      // below as it was at the thread's last message.
      return GetAsyncKeyState(VK_MENU) < 0;
    default:
      return GetKeyState(VK_MENU) < 0;
  }
}

}  // namespace

IMouseKeys DecodeMouseKeys(WPARAM keyState, const IHostHooks& hooks) {
  return {.left = (keyState & MK_LBUTTON) != 0,
          .right = (keyState & MK_RBUTTON) != 0,
          .shift = (keyState & MK_SHIFT) != 0,
          .ctrl = (keyState & MK_CONTROL) != 0,
          .alt = IsAltDown(hooks)};
}

COLORREF ToColourWord(const IArgb& colour) { return RGB(colour.red, colour.green, colour.blue); }

RECT WindowRectangle(HWND window) {
  RECT rectangle;
  return GetWindowRect(window, &rectangle) ? rectangle : RECT{};
}

SIZE MeasureWindow(HWND window) {
  const RECT rectangle = WindowRectangle(window);
  return {rectangle.right - rectangle.left, rectangle.bottom - rectangle.top};
}

bool IsEmbeddedChild(HWND window) {
  return (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) &&
         !(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_MDICHILD);
}

void ReadWindowClass(HWND window, ITextBuf& name) {
  char text[128] = "";
  GetClassNameA(window, text, sizeof text);
  name.Assign(text);
}

void FolderOfPath(const char* path, ITextBuf& folder) {
  // In some code pages the second byte of a character can be that of a backslash.
  int length = 0;
  for (const char* at = path; *at; at = CharNextA(at)) {
    // For "C:\a\b.dll" the last backslash is at offset 4, so length is 5 and the folder "C:\a\".
    if (*at == '\\') length = static_cast<int>(at - path) + 1;
  }
  folder.Assign(length > 0 ? path : "", length);
}

void ModuleFolderText(HMODULE module, ITextBuf& folder) {
  constexpr DWORD kLongestPath = 32768;
  std::vector<char> path(kLongestPath);
  const DWORD length = GetModuleFileNameA(module, path.data(), kLongestPath);
  // A length equal to the buffer size means a path cut short. On failure the zeroed buffer gives
  // an empty path.
  FolderOfPath(length < kLongestPath ? path.data() : "", folder);
}
