/*
 * Turns the mouse messages of the editor window into calls on the controls. HandleMouseMessage
 * decodes position and keys and reports whether it took the message; its caller handles the rest.
 * A press captures the mouse, drags count only while that capture lasts, and the release gives it
 * up. An open text entry box changes this: a press asks for its commit, the wheel cancels it, and
 * drags are ignored.
 */
#include <windows.h>

#include <windowsx.h>

#include "framework/graphics/win/IGraphicsWin.h"
#include "framework/graphics/win/WindowsSupport.h"

bool IGraphicsWin::HandleMouseMessage(UINT id, WPARAM wParam, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const auto keys = [&] { return DecodeMouseKeys(wParam, GetHostHooks()); };
  switch (id) {
    case WM_MOUSEMOVE:
      HandleMove(at, keys());
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      HandlePress(id, wParam, at);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      HandleRelease(at, keys());
      return true;
    case WM_LBUTTONDBLCLK:
      // Windows sends this in place of the second press, so the capture that HandlePress would
      // take is taken here.
      if (DispatchDoubleClick(at.x, at.y, keys())) SetCapture(window_);
      return true;
    case WM_MOUSEWHEEL:
      HandleWheel(at, wParam);
      return true;
    case WM_MOUSEHOVER:
      ShowControlTooltip();
      return true;
    case WM_MOUSELEAVE:
      HideTooltip();
      DispatchMouseLeave();
      return true;
    default:
      return false;
  }
}

void IGraphicsWin::HandlePress(UINT id, WPARAM keyState, POINT at) {
  HideTooltip();
  if (entry_.box) {
    // Only a request: the next redraw tick commits the text in AdvanceEntryState. The press itself
    // reaches no control.
    entryState_ = ETextEntryState::CommitRequested;
    return;
  }
  SetFocus(window_);
  SetCapture(window_);
  if (GetHostHooks().IsAutomationClick()) {
    ForwardAutomationClick(id, keyState, at);
  } else {
    DispatchMouseDown(at.x, at.y, DecodeMouseKeys(keyState, GetHostHooks()));
  }
}

void IGraphicsWin::HandleRelease(POINT at, const IMouseKeys& keys) {
  // ReleaseCapture sends WM_CAPTURECHANGED before it returns. The flag keeps EditorWindowProc from
  // reporting this wanted release as a lost capture.
  releasingCapture_ = true;
  ReleaseCapture();
  releasingCapture_ = false;
  DispatchMouseUp(at.x, at.y, keys);
}

void IGraphicsWin::HandleMove(POINT at, const IMouseKeys& keys) {
  if (keys.left || keys.right) {
    if (GetCapture() == window_ && !entry_.box) DispatchMouseDrag(at.x, at.y, keys);
    return;
  }
  if (!DispatchMouseOver(at.x, at.y, keys)) return;

  TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, window_, HOVER_DEFAULT};
  // Hovering is asked for once per control, when the pointer reaches it. Leaving is asked for
  // again on each such move, since Windows drops the request once it has been met.
  if (AreTooltipsEnabled() && GetOverIndex() != tooltipIndex_) {
    tooltipIndex_ = GetOverIndex();
    if (tooltipIndex_ != kNoControl) tracking.dwFlags |= TME_HOVER;
    HideTooltip();
  }
  TrackMouseEvent(&tracking);
}

void IGraphicsWin::HandleWheel(POINT onScreen, WPARAM wParam) {
  if (entry_.box) {
    CancelTextEntry();
    return;
  }
  // Unlike the other mouse messages, this one carries screen coordinates. A delta of 240 is two
  // notches, so it is passed on as 2.
  const RECT place = WindowRectangle(window_);
  DispatchWheel(onScreen.x - place.left, onScreen.y - place.top,
                DecodeMouseKeys(GET_KEYSTATE_WPARAM(wParam), GetHostHooks()),
                GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
}

// The host then asks its binding which parameter the click was on.
void IGraphicsWin::ForwardAutomationClick(UINT id, WPARAM keyState, POINT at) {
  if (NoteAutomationTarget(at.x, at.y) < 0) return;
  const HWND root = GetAncestor(window_, GA_ROOT);
  // The root window expects the point relative to its own client area.
  MapWindowPoints(window_, root, &at, 1);
  SendMessageA(root, id, keyState, MAKELPARAM(at.x, at.y));
}
