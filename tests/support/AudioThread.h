#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

/// A host's audio thread: it runs one block after another, from construction to destruction. Some
/// hosts handle an edit, a value or a stream only once their audio has moved on; their test hosts
/// wait on one of these.
class AudioThread {
 public:
  /// Many times what a block takes, even on a loaded machine under a sanitizer: a wait that runs
  /// out means that the block could not end.
  static constexpr std::chrono::seconds kPatience{5};

  explicit AudioThread(std::function<void()> block)
      : block_(std::move(block)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

  /// Waits for one more block to end. False when none did within kPatience; from then on false at
  /// once, as a host gives up on audio that is stuck. [not the audio thread]
  bool AwaitNextBlock() {
    std::unique_lock lock(lock_);
    const long target = blocksEnded_ + 1;
    stuck_ = stuck_ || !ended_.wait_for(lock, kPatience, [&] { return blocksEnded_ >= target; });
    return !stuck_;
  }

 private:
  // About as often as a host with short blocks calls.
  static constexpr std::chrono::milliseconds kPause{1};

  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      block_();
      {
        const std::scoped_lock lock(lock_);
        ++blocksEnded_;
      }
      ended_.notify_all();
      std::this_thread::sleep_for(kPause);
    }
  }

  const std::function<void()> block_;
  std::mutex lock_;
  std::condition_variable ended_;
  long blocksEnded_ = 0;
  bool stuck_ = false;
  // Last: it stops and is joined before the rest goes.
  std::jthread thread_;
};

/// A lock of a host's own that its editor thread holds while it calls the plug-in, and that the
/// services it offers the audio thread take: the queues of automation, the MIDI, the layout of the
/// channels. A plug-in that calls such a service while holding its own lock, which the editor
/// thread's call waits for, can only go on once the service gives up.
class HostServiceLock {
 public:
  /// Holds the lock from the moment that a service waits for it until `call` has returned. False
  /// when no service asked for it within AudioThread::kPatience. [editor thread]
  bool CallWhileAServiceWaits(const std::function<void()>& call) {
    const std::scoped_lock held(lock_);
    {
      std::unique_lock lock(askedLock_);
      if (!asked_.wait_for(lock, AudioThread::kPatience, [&] { return waiting_; })) return false;
    }
    call();
    return true;
  }

  /// What each service does first: waits for the editor thread's call, as long as it can. False
  /// when that took longer than AudioThread::kPatience. [audio thread]
  bool WaitInService() {
    {
      const std::scoped_lock lock(askedLock_);
      waiting_ = true;
    }
    asked_.notify_all();
    const bool entered = lock_.try_lock_for(AudioThread::kPatience);
    {
      // Before the lock goes: whoever takes it next must not take this wait for one to come.
      const std::scoped_lock lock(askedLock_);
      waiting_ = false;
    }
    if (entered) lock_.unlock();
    return entered;
  }

 private:
  std::timed_mutex lock_;
  std::mutex askedLock_;
  std::condition_variable asked_;
  bool waiting_ = false;
};
