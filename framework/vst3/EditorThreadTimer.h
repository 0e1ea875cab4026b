#pragma once

#include <functional>
#include <utility>

/// Calls a function every so often on the thread that started it, from that thread's message loop,
/// until it is stopped or destroyed. It needs no window of the editor's. [editor thread]
class EditorThreadTimer {
 public:
  EditorThreadTimer(int periodInMs, std::function<void()> tick)
      : periodInMs_(periodInMs), tick_(std::move(tick)) {}
  EditorThreadTimer(const EditorThreadTimer&) = delete;
  EditorThreadTimer& operator=(const EditorThreadTimer&) = delete;
  ~EditorThreadTimer() { Stop(); }

  /// Does nothing while it runs.
  void Start();
  /// May come from another thread, which then leaves the last of it to the thread that started it.
  void Stop();

  /// What the system calls at each tick.
  void Tick() const { tick_(); }

 private:
  const int periodInMs_;
  const std::function<void()> tick_;
  /// What the system keeps for it while it runs.
  void* native_ = nullptr;
};
