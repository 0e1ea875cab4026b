#pragma once

#include <array>
#include <atomic>

inline constexpr int kMaxPartials = 20;

/// Where one channel's partials are, for the editor. There is no lock: a reader may see values of
/// two successive updates.
class ZSPartialDisplay {
 public:
  /// In semitones, on the scale of MIDI notes. [any thread]
  double GetPitch(int partial) const { return pitches_[partial].load(kOrder); }
  /// 0..1. [any thread]
  double GetAmplitude(int partial) const { return amplitudes_[partial].load(kOrder); }

  /// [audio thread]
  void Set(int partial, double pitch, double amplitude) {
    pitches_[partial].store(pitch, kOrder);
    amplitudes_[partial].store(amplitude, kOrder);
  }

 private:
  static constexpr std::memory_order kOrder = std::memory_order_relaxed;
  static_assert(std::atomic<double>::is_always_lock_free);

  std::array<std::atomic<double>, kMaxPartials> pitches_{};
  std::array<std::atomic<double>, kMaxPartials> amplitudes_{};
};
