/*
 * Places the editor in a host's window by way of a child window of its own class. The constructor
 * registers the class, GetBounds stores the editor's size in editorRect_, and OpenEditor creates
 * the child from that size and the graphics' window inside it. GetBounds must therefore come
 * before OpenEditor, or the child would have no width or height. CloseEditor takes both windows
 * down again, and later calls to it do nothing.
 */
#include "framework/rtas/DrovaCustomUI.h"

#include <utility>

#include "framework/graphics/IGraphics.h"
#include "framework/rtas/DrovaProcess.h"
#include "framework/rtas/MakeOrNull.h"

namespace {

constexpr char kWindowClassName[] = "DrovaLocal";
constexpr char kWindowName[] = "DrovaCustomUI";

/// Windows keeps a DLL's classes after the DLL has gone, with their procedures dangling.
struct ClassRegistration {
  // Stays null until this module has registered the class itself, so that the destructor leaves a
  // class it did not register alone.
  HINSTANCE instance = nullptr;

  ~ClassRegistration() {
    if (instance) UnregisterClassA(kWindowClassName, instance);
  }
} sRegistration;

LRESULT CALLBACK DrovaLocalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

[[noreturn]] void ThrowLastError() { throw static_cast<uint32_t>(GetLastError()); }

}  // namespace

std::unique_ptr<EditorInterface> CreateDrovaCustomUI(DrovaProcess& process) {
  return MakeOrNull<DrovaCustomUI>(process);
}

DrovaCustomUI::DrovaCustomUI(DrovaProcess& process)
    : EditorInterface(process),
      moduleInstance_(static_cast<HINSTANCE>(process.GetModuleInstance())),
      plug_(*process.GetPlug()),
      graphics_(process.GetGraphics()) {
  RegisterWindowClass();
}

// The result is never false, since failure throws. A class that already exists is accepted, as
// when a second editor is made while the module stays loaded.
bool DrovaCustomUI::RegisterWindowClass() const {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = DrovaLocalWindowProc;
  windowClass.hInstance = moduleInstance_;
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A stock brush needs no deleting, whether or not the class takes it over.
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = kWindowClassName;

  if (RegisterClassExA(&windowClass)) {
    sRegistration.instance = moduleInstance_;
  } else if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    ThrowLastError();
  }
  return true;
}

bool DrovaCustomUI::OpenEditor(void* hostWindow, int16_t /*left*/, int16_t /*top*/) {
  if (!hostWindow) return false;
  // A host may hand over another window without taking the first away.
  CloseEditor();
  // May throw, so it comes before the change of resources, which would otherwise not be undone.
  CreateChildWindow(static_cast<HWND>(hostWindow));

  const int16_t previous = GetProcess().SelectPlugInResources();
  // Without graphics the child window still opens, but stays empty, and the host is told of
  // success.
  if (graphics_) {
    graphics_->CreateEditorWindow(childWindow_);
    plug_.HandleEditorOpened();
  }
  GetProcess().RestoreResources(previous);
  return true;
}

void DrovaCustomUI::CreateChildWindow(HWND hostWindow) {
  RECT client = {};
  GetClientRect(hostWindow, &client);
  const int width = editorRect_.right - editorRect_.left;
  const int height = editorRect_.bottom - editorRect_.top;
  // In a client area 800 wide and 500 high, an editor of 600 by 400 goes to x 100 and y 100. One
  // wider than the area gets a negative x and loses as much on either side.
  const int x = width == client.right ? editorRect_.left : (client.right - width) / 2;
  const int y = client.bottom - height;

  childWindow_ = CreateWindowExA(0, kWindowClassName, kWindowName, WS_CHILD | WS_VISIBLE, x, y,
                                 width, height, hostWindow, nullptr, nullptr, nullptr);
  if (!childWindow_) ThrowLastError();
  ShowWindow(childWindow_, SW_SHOWNORMAL);
  InvalidateRect(childWindow_, nullptr, FALSE);
  UpdateWindow(childWindow_);
}

bool DrovaCustomUI::CloseEditor() {
  if (!childWindow_) return false;
  // The inner window goes first, while its parent still exists. The member is cleared before the
  // child is destroyed, so no later call can use the old handle.
  if (graphics_) graphics_->DestroyEditorWindow();
  return DestroyWindow(std::exchange(childWindow_, nullptr)) != FALSE;
}

void DrovaCustomUI::DrawArea(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {
  if (graphics_) graphics_->MarkAllControlsDirty();
}

void DrovaCustomUI::GetBounds(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) {
  left = top = 0;
  right = static_cast<int16_t>(graphics_ ? graphics_->GetWidth() : 0);
  bottom = static_cast<int16_t>(graphics_ ? graphics_->GetHeight() : 0);
  // Kept for CreateChildWindow, which takes the size of the child from here.
  editorRect_ = {left, top, right, bottom};
}
