#include <optional>

#include "framework/graphics/win/IGraphicsWin.h"

namespace {

std::optional<EKeyCode> KeyCodeOf(WPARAM virtualKey) {
  constexpr struct {
    WPARAM first;
    WPARAM last;
    EKeyCode firstCode;
  } kRanges[] = {
      {VK_SPACE, VK_SPACE, EKeyCode::Space}, {VK_UP, VK_UP, EKeyCode::Up},
      {VK_DOWN, VK_DOWN, EKeyCode::Down},    {VK_LEFT, VK_LEFT, EKeyCode::Left},
      {VK_RIGHT, VK_RIGHT, EKeyCode::Right}, {'0', '9', EKeyCode::Digit0},
      {'A', 'Z', EKeyCode::LetterA},
  };
  for (const auto& range : kRanges) {
    if (range.first <= virtualKey && virtualKey <= range.last) {
      return static_cast<EKeyCode>(static_cast<WPARAM>(range.firstCode) + virtualKey - range.first);
    }
  }
  return std::nullopt;
}

}  // namespace

IGraphicsWin* IGraphicsWin::EditorOf(HWND window) {
  auto* const editor = reinterpret_cast<IGraphicsWin*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return editor && editor->window_ == window ? editor : nullptr;
}

LRESULT CALLBACK IGraphicsWin::EditorWindowProc(HWND window, UINT id, WPARAM wParam,
                                                LPARAM lParam) {
  if (id == WM_CREATE) {
    void* const creator = reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams;
    if (creator) static_cast<IGraphicsWin*>(creator)->HandleCreate(window);
    return 0;
  }
  IGraphicsWin* const editor = EditorOf(window);
  if (!editor) return DefWindowProcA(window, id, wParam, lParam);

  if (id == WM_DESTROY) {
    // The host has destroyed the parent without closing the editor first.
    editor->ForgetWindow();
  } else if (id == WM_CAPTURECHANGED) {
    const bool kept = reinterpret_cast<HWND>(lParam) == window;
    if (!kept && !editor->releasingCapture_) editor->DispatchCaptureLost();
  } else if (editor->entry_.box && editor->entryState_ == ETextEntryState::Focused) {
    // The editor stands still while the box has the focus back, until the user leaves it.
    if (id != WM_LBUTTONDOWN && id != WM_RBUTTONDOWN) {
      return DefWindowProcA(window, id, wParam, lParam);
    }
    editor->CancelTextEntry();
  } else if (!editor->HandleMouseMessage(id, wParam, lParam)) {
    return editor->HandleMessage(id, wParam, lParam);
  }
  return 0;
}

LRESULT IGraphicsWin::HandleMessage(UINT id, WPARAM wParam, LPARAM lParam) {
  // A key may make the host close the editor, so no member is read after one has been sent on.
  const HWND window = window_;
  const auto sendToHost = [=] {
    return SendMessageA(GetAncestor(window, GA_ROOT), id, wParam, lParam);
  };
  switch (id) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return 0;
    case WM_PAINT:
      if (HandlePaint()) return 0;
      break;
    case WM_TIMER:
      if (wParam == kRedrawTimerId) HandleRedrawTick();
      return 0;
    case WM_CLOSE:
      DestroyEditorWindow();
      return 0;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
      if (GetHostHooks().ForwardsOwnerDraw()) return sendToHost();
      break;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (id == WM_KEYDOWN && HandleKeyDown(wParam)) return 0;
      sendToHost();
      break;
    case WM_CTLCOLOREDIT:
      return ColourEntry(reinterpret_cast<HDC>(wParam));
    default:
      break;
  }
  return DefWindowProcA(window, id, wParam, lParam);
}

// With nothing to paint the message is left to Windows, which would otherwise repeat it for ever.
bool IGraphicsWin::HandlePaint() {
  // A redraw cleans every dirty control, also those outside the part that Windows asks for.
  IBox dirty;
  if (!entry_.box && CollectDirtyArea(dirty)) Invalidate(dirty);
  RECT area;
  if (GetControlCount() == 0 || !GetUpdateRect(window_, &area, FALSE)) return false;
  return RedrawArea({area.left, area.top, area.right, area.bottom});
}

void IGraphicsWin::HandleRedrawTick() {
  if (entry_.box && entryState_ != ETextEntryState::Idle) {
    AdvanceEntryState();
    return;
  }
  IBox dirty;
  if (!CollectDirtyArea(dirty)) return;
  Invalidate(dirty);
  if (entry_.box) {
    const IBox& box = entry_.control->GetDrawBox();
    const RECT underEntry{box.left, box.top, box.right, box.bottom};
    ValidateRect(window_, &underEntry);
    entryState_ = ETextEntryState::Painted;
  }
  UpdateWindow(window_);
}

bool IGraphicsWin::HandleKeyDown(WPARAM virtualKey) {
  const std::optional<EKeyCode> code = KeyCodeOf(virtualKey);
  if (!code) return false;
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(window_, &pointer);
  return DispatchKey(pointer.x, pointer.y, *code);
}
