/*
 * Shows a plug-in's VST3 editor in a Win32 window, pumps its messages and copies its picture. The
 * constructor sizes the window to the view, becomes its frame and attaches it; the destructor
 * detaches the view before it destroys the window. Between the two, RunFor must be called for
 * posted messages to arrive, and the plug-in's own resize requests come in through resizeView.
 */
#include "tools/host/EditorWindow.h"

#include <stdexcept>

namespace {

constexpr const char* kWindowClass = "ZintraPreview";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_CLOSE) return DefWindowProcA(window, message, wParam, lParam);
  // Only hidden: the view must be removed before its parent is destroyed.
  ShowWindow(window, SW_HIDE);
  return 0;
}

HWND CreateTopLevelWindow(const char* title) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  // Fails for a second window because the class exists by then; the result is ignored, as the
  // class can still be used.
  RegisterClassA(&windowClass);
  return CreateWindowA(kWindowClass, title, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                       CW_USEDEFAULT, nullptr, nullptr, windowClass.hInstance, nullptr);
}

}  // namespace

EditorWindow::EditorWindow(vst3::IEditController& controller, const char* title)
    : view_(controller.createView(vst3::kEditorViewName)) {
  vst3::ViewRect size;
  if (!view_ || view_->isPlatformTypeSupported(vst3::kPlatformTypeHwnd) != vst3::kResultTrue ||
      view_->getSize(&size) != vst3::kResultOk) {
    throw std::runtime_error("the plug-in has no editor");
  }
  window_ = CreateTopLevelWindow(title);
  if (!window_) throw std::runtime_error("cannot open a window");
  Fit(size);
  // Set before attaching, so that the view can already ask for another size while it opens.
  view_->setFrame(this);
  if (view_->attached(window_, vst3::kPlatformTypeHwnd) != vst3::kResultOk) {
    // The destructor does not run when the constructor throws, so the window has to go here.
    DestroyWindow(window_);
    throw std::runtime_error("the editor did not open");
  }
  ShowWindow(window_, SW_SHOW);
}

EditorWindow::~EditorWindow() {
  view_->removed();
  view_->setFrame(nullptr);
  DestroyWindow(window_);
}

bool EditorWindow::RunFor(std::chrono::milliseconds duration) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + duration;
  for (;;) {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // Rounded up, as a remainder of 0.3 ms would otherwise count as none and end the run early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    // Closing the window does not cut the run short; it is reported when the time is up.
    if (left <= 0) return IsWindowVisible(window_);
    // Wakes for new messages only, which is why the queue is emptied before each wait.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
  }
}

Picture EditorWindow::Capture() const {
  const HWND child = Child();
  // Carries out a pending paint now, so that the copy does not show an outdated picture.
  UpdateWindow(child);
  RECT area{};
  GetClientRect(child, &area);
  Picture picture{area.right, area.bottom, std::vector<uint32_t>(area.right * area.bottom)};

  const HDC source = GetDC(child);
  const HDC copy = CreateCompatibleDC(source);
  const HBITMAP bitmap = CreateCompatibleBitmap(source, picture.width, picture.height);
  const HGDIOBJ previous = SelectObject(copy, bitmap);
  const bool copied = BitBlt(copy, 0, 0, picture.width, picture.height, source, 0, 0, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(copy, previous);

  // A negative height asks for the top row first.
  BITMAPINFO format{};
  format.bmiHeader = {
      sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const int rows =
      GetDIBits(copy, bitmap, 0, picture.height, picture.pixels.data(), &format, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(child, source);
  if (!copied || rows != picture.height) throw std::runtime_error("cannot capture the editor");
  // The top byte of a 32-bit BI_RGB pixel has no defined value, so it is cleared.
  for (uint32_t& pixel : picture.pixels) pixel &= 0xFFFFFF;
  return picture;
}

vst3::Result EditorWindow::resizeView(vst3::IPlugView* view, vst3::ViewRect* newSize) {
  // The window changes first, so the view has its room when it is told.
  Fit(*newSize);
  return view->onSize(newSize);
}

void EditorWindow::Fit(const vst3::ViewRect& size) {
  RECT outer{size.left, size.top, size.right, size.bottom};
  // Grows the rectangle by the caption and borders. Its left and top may turn negative, so the
  // size is taken from the differences.
  AdjustWindowRect(&outer, kStyle, FALSE);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
}
