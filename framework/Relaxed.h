#pragma once

#include <atomic>

/// A value that one thread writes and another reads without a lock. A reader sees some whole value
/// that was written; nothing is promised about its order relative to other values.
template <typename T>
class Relaxed {
  static_assert(std::atomic<T>::is_always_lock_free);

 public:
  Relaxed(T value = {}) : value_(value) {}
  Relaxed(const Relaxed& other) : value_(other.Load()) {}

  Relaxed& operator=(const Relaxed& other) {
    Store(other.Load());
    return *this;
  }
  Relaxed& operator=(T value) {
    Store(value);
    return *this;
  }
  operator T() const { return Load(); }

  T Load() const { return value_.load(std::memory_order_relaxed); }
  void Store(T value) { value_.store(value, std::memory_order_relaxed); }
  T Exchange(T value) { return value_.exchange(value, std::memory_order_relaxed); }

 private:
  std::atomic<T> value_;
};
