#pragma once

#include <memory>

/// A re-entrant lock: the thread that holds it may take it again, and must release it as often.
class IMutex {
 public:
  IMutex();
  ~IMutex();

  void Enter();
  void Leave();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

/// Holds a lock for the length of a scope. With null it does nothing.
class [[nodiscard]] IMutexGuard {
 public:
  explicit IMutexGuard(IMutex* mutex) : mutex_(mutex) {
    if (mutex_) mutex_->Enter();
  }
  explicit IMutexGuard(IMutex& mutex) : IMutexGuard(&mutex) {}
  IMutexGuard(const IMutexGuard&) = delete;
  IMutexGuard& operator=(const IMutexGuard&) = delete;
  ~IMutexGuard() {
    if (mutex_) mutex_->Leave();
  }

 private:
  IMutex* mutex_;
};
