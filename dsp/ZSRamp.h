#pragma once

#include <cstdint>

/// Glides in a straight line to each new target, in a fixed time. It starts at 0.
class ZSRamp {
 public:
  /// Timed for 44.1 kHz until SetSampleRate is called. The time is limited to 0..60000 ms.
  explicit ZSRamp(double milliseconds);

  /// A ramp that would last under two samples jumps at once.
  void SetSampleRate(double sampleRate);
  void JumpTo(double value);

  /// One sample. A changed target restarts the ramp from where it is.
  double Process(double target) {
    if (target != target_) {
      Start(target);
    } else if (remaining_ > 0) {
      current_ = --remaining_ > 0 ? current_ + increment_ : target_;
    }
    return current_;
  }

 private:
  void Start(double target);

  double milliseconds_;
  int32_t length_ = 0;
  double reciprocalLength_ = 0.0;
  double current_ = 0.0;
  double target_ = 0.0;
  double increment_ = 0.0;
  int32_t remaining_ = 0;
};
