/*
 * Lets a test act while a blocking menu or dialog holds the thread. A thread timer ticks inside
 * whatever message loop is running, and its callback looks for a window of the wanted class and
 * hands it to the action. The callback finds its object through one static pointer, so only one
 * ModalUser may exist at a time, and it must be created before the blocking call.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "tests/framework/graphics/win/EditorRig.h"

/// Plays the user inside a modal loop: acts once, as soon as a menu or a dialog is on the screen.
class ModalUser {
 public:
  static constexpr char kMenu[] = "#32768";
  static constexpr char kDialog[] = "#32770";

  // The class name is kept as a pointer, so it must outlive the object.
  ModalUser(const char* windowClass, std::function<void(HWND)> action)
      : windowClass_(windowClass), action_(std::move(action)) {
    current_ = this;
  }
  ModalUser(const ModalUser&) = delete;
  ModalUser& operator=(const ModalUser&) = delete;
  ~ModalUser() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

  bool HasActed() const { return !action_; }

  static void Press(HWND dialog, int button) { PostMessageA(dialog, WM_COMMAND, button, 0); }
  static void PressKeys(HWND window, std::initializer_list<WPARAM> keys) {
    for (const WPARAM key : keys) PostMessageA(window, WM_KEYDOWN, key, 0);
  }

 private:
  static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
    if (!current_ || current_->HasActed()) return;
    if (const HWND window = FindOwnWindow(current_->windowClass_)) {
      // The action is taken out before it runs, so a tick that arrives while it is still working
      // finds nothing left to do.
      std::exchange(current_->action_, nullptr)(window);
    }
  }

  static inline ModalUser* current_ = nullptr;
  const char* windowClass_;
  std::function<void(HWND)> action_;
  const UINT_PTR timer_ = SetTimer(nullptr, 0, 20, Look);
};
