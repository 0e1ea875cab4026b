#include "framework/graphics/win/IGraphicsWin.h"

#include <utility>

#include "framework/DrovaBase.h"
#include "framework/ModuleHandle.h"
#include "framework/graphics/win/WindowsSupport.h"
#include "platform/imaging/KitSysBitmap.h"

namespace {

constexpr char sWindowClassName[] = "DrovaWndClass";
constexpr char kWindowTitle[] = "Drova";
constexpr double kMillisecondsPerSecond = 1000;

/// The editors of this module that have a window. The class must not outlive them, since its
/// procedure goes when the module is unloaded.
int sWindowClassUsers = 0;
/// That of the editor whose window is being created.
double sEditorFrameRate = 0;

void GrowWindow(HWND window, SIZE from, SIZE by) {
  SetWindowPos(window, nullptr, 0, 0, from.cx + by.cx, from.cy + by.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND EmbeddingParent(HWND window) { return IsEmbeddedChild(window) ? GetParent(window) : nullptr; }

}  // namespace

std::unique_ptr<IGraphics> CreateGraphicsForPlug(DrovaBase& plug, int width, int height,
                                                 int framesPerSecond) {
  auto graphics = std::make_unique<IGraphicsWin>(plug, width, height, framesPerSecond);
  graphics->SetModuleInstance(static_cast<HINSTANCE>(GetModuleInstance()));
  return graphics;
}

IGraphicsWin::~IGraphicsWin() { IGraphicsWin::DestroyEditorWindow(); }

void* IGraphicsWin::CreateEditorWindow(void* parent) {
  parent_ = static_cast<HWND>(parent);
  RECT place{0, 0, GetWidth(), GetHeight()};
  if (window_) {
    const RECT parentPlace = WindowRectangle(parent_);
    place = WindowRectangle(window_);
    OffsetRect(&place, -parentPlace.left, -parentPlace.top);
  }
  DestroyEditorWindow();

  AcquireWindowClass();
  sEditorFrameRate = GetFramesPerSecond();
  window_ = CreateWindowExA(0, sWindowClassName, kWindowTitle, WS_CHILD | WS_VISIBLE, place.left,
                            place.top, place.right - place.left, place.bottom - place.top, parent_,
                            nullptr, instance_, this);
  if (!window_) {
    ReleaseWindowClass();
    return nullptr;
  }
  MarkAllControlsDirty();
  if (AreTooltipsEnabled()) CreateTooltipWindow();
  return window_;
}

void IGraphicsWin::DestroyEditorWindow() {
  if (const HWND window = window_) {
    ForgetWindow();
    DestroyWindow(window);
  }
  ReleaseWindowClass();
}

bool IGraphicsWin::CopyToScreen(const IBox& area) {
  PAINTSTRUCT paint;
  const HDC screen = BeginPaint(window_, &paint);
  BitBlt(screen, area.left, area.top, area.Width(), area.Height(),
         static_cast<HDC>(GetBackBuffer()->GetDeviceContext()), area.left, area.top, SRCCOPY);
  EndPaint(window_, &paint);
  return true;
}

void IGraphicsWin::SetEditorSize(int width, int height) {
  const SIZE growth{width - GetWidth(), height - GetHeight()};
  if (growth.cx == 0 && growth.cy == 0) return;
  CloseTextEntry();  // Its control is about to be deleted.
  IGraphics::SetEditorSize(width, height);
  if (!window_) return;

  // Measured first: a host's window may resize the ones around it.
  const HWND parent = EmbeddingParent(window_);
  const HWND grandparent = EmbeddingParent(parent);
  const SIZE parentSize = MeasureWindow(parent);
  const SIZE grandparentSize = MeasureWindow(grandparent);
  GrowWindow(window_, MeasureWindow(window_), growth);

  const EApiKind api = GetPlug().GetApiKind();
  const bool hostResizesItsWindows = api == EApiKind::VST3 || api == EApiKind::RTAS;
  if (!hostResizesItsWindows) {
    if (parent) GrowWindow(parent, parentSize, growth);
    if (grandparent) GrowWindow(grandparent, grandparentSize, growth);
  }
  Invalidate({0, 0, width, height});
}

void IGraphicsWin::ConcealCursor() {
  if (std::exchange(cursorHidden_, true)) return;
  GetCursorPos(&savedCursor_);
  ShowCursor(FALSE);
}

void IGraphicsWin::RevealCursor() {
  if (!std::exchange(cursorHidden_, false)) return;
  SetCursorPos(savedCursor_.x, savedCursor_.y);
  ShowCursor(TRUE);
}

IBox IGraphicsWin::FrameInnerBox() const {
  constexpr int kFrameWidth = 6;
  constexpr int kFrameHeight = 23;
  if (!window_) return {};
  const RECT place = WindowRectangle(window_);
  return {place.left, place.top, place.right - kFrameWidth, place.bottom - kFrameHeight};
}

void IGraphicsWin::RetitleWindow(const char* title) { SetWindowTextA(window_, title); }

void IGraphicsWin::AcquireWindowClass() {
  usesWindowClass_ = true;
  if (sWindowClassUsers++ > 0) return;
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = EditorWindowProc;
  windowClass.hInstance = instance_;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = sWindowClassName;
  RegisterClassA(&windowClass);
}

void IGraphicsWin::ReleaseWindowClass() {
  if (!std::exchange(usesWindowClass_, false)) return;
  if (--sWindowClassUsers == 0) UnregisterClassA(sWindowClassName, instance_);
}

void IGraphicsWin::HandleCreate(HWND window) {
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetTimer(window, kRedrawTimerId, static_cast<UINT>(kMillisecondsPerSecond / sEditorFrameRate),
           nullptr);
  SetFocus(window);
}

// The class stays: it cannot be unregistered while its window is still being destroyed.
void IGraphicsWin::ForgetWindow() {
  DispatchCaptureLost();
  // Also reached from the destructor, where only this class's own version may run.
  IGraphicsWin::RevealCursor();
  DestroyTooltipWindow();
  CloseTextEntry();
  window_ = nullptr;
}

void IGraphicsWin::Invalidate(const IBox& area) {
  const RECT rectangle{area.left, area.top, area.right, area.bottom};
  // Without a window, this would have every window on the screen redrawn.
  if (window_) InvalidateRect(window_, &rectangle, FALSE);
}
