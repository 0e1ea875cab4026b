#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

/// Runs the thread's message loop until `done` holds, and answers whether that came about. The
/// limit only ends a test that has failed.
inline bool PumpUntil(const std::function<bool()>& done) {
  constexpr ULONGLONG kLimitInMs = 20000;
  const ULONGLONG start = GetTickCount64();
  while (!done()) {
    if (GetTickCount64() - start > kLimitInMs) return false;
    MSG message;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
  return true;
}

/// Handles the messages that are waiting.
inline void PumpMessages() {
  PumpUntil([] {
    MSG message;
    return !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
  });
}

/// `keys` holds the MK_ bits of the buttons and keys that are down.
inline void SendMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0) {
  SendMessageA(window, message, keys, MAKELPARAM(x, y));
}

inline void Click(HWND window, int x, int y) {
  SendMouse(window, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
  SendMouse(window, WM_LBUTTONUP, x, y);
}

/// What the window shows at a point of its client area.
inline COLORREF ScreenColourAt(HWND window, int x, int y) {
  const HDC context = GetDC(window);
  const COLORREF colour = GetPixel(context, x, y);
  ReleaseDC(window, context);
  return colour;
}

/// The visible top-level window in which a host opens an editor. It records what it is sent.
class HostWindow {
 public:
  struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
  };

  /// It has no frame, and starts clear of the pointer, which rests in the middle of the screen.
  explicit HostWindow(int width = 500, int height = 520, int x = 20, int y = 30) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, kClassName, "Host", WS_POPUP | WS_CLIPCHILDREN, x, y, width,
                              height, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Wine hands a window that opens active to the window manager, and when there is none, as on
    // the virtual screen, waits two seconds for it at closing.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    PumpMessages();
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
  ~HostWindow() { DestroyWindow(window_); }

  HWND Get() const { return window_; }

  /// The editor window at any depth inside this one, or null.
  HWND FindEditor() const {
    for (HWND parent = window_; parent; parent = GetWindow(parent, GW_CHILD)) {
      if (const HWND editor = FindWindowExA(parent, nullptr, "DrovaWndClass", nullptr)) {
        return editor;
      }
    }
    return nullptr;
  }

  /// The messages of one kind that have arrived, oldest first.
  std::vector<Message> Received(UINT id) const {
    std::vector<Message> found;
    std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(found),
                 [id](const Message& message) { return message.id == id; });
    return found;
  }

 private:
  static constexpr char kClassName[] = "TestHostWindow";

  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
      host->messages_.push_back({id, wParam, lParam});
    }
    return DefWindowProcA(window, id, wParam, lParam);
  }

  HWND window_ = nullptr;
  std::vector<Message> messages_;
};
