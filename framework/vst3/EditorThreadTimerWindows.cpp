#include <windows.h>

#include <utility>

#include "framework/vst3/EditorThreadTimer.h"

namespace {

constexpr UINT_PTR kTimerId = 1;

void CALLBACK TickTimerOf(HWND window, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) {
  const auto* const timer =
      reinterpret_cast<const EditorThreadTimer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (timer) timer->Tick();
}

}  // namespace

void EditorThreadTimer::Start() {
  if (native_) return;
  // A message-only window of a class that the system owns: there is nothing to register, and
  // nothing of it is left once it is destroyed, when the module may be unloaded.
  const HWND window =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (!window) return;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (!SetTimer(window, kTimerId, static_cast<UINT>(periodInMs_), TickTimerOf)) {
    DestroyWindow(window);
    return;
  }
  native_ = window;
}

void EditorThreadTimer::Stop() {
  const auto window = static_cast<HWND>(std::exchange(native_, nullptr));
  if (!window) return;
  // From now on a tick that is already on its way finds no timer.
  SetWindowLongPtrA(window, GWLP_USERDATA, 0);
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
    DestroyWindow(window);
  } else {
    // Only its own thread may destroy it.
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
}
