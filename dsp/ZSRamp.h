#pragma once

#include <cstdint>

#include "dsp/Run.h"

/// Glides in a straight line to each new target, in a fixed time. It starts at 0.
class ZSRamp {
 public:
  /// Timed for 44.1 kHz until SetSampleRate is called. The time is limited to 0..60000 ms.
  explicit ZSRamp(double milliseconds);

  /// A ramp that would last under two samples jumps at once.
  void SetSampleRate(double sampleRate);
  void JumpTo(double value);
  /// Begins a full-length ramp from where it is, even to the target that it already has.
  void Start(double target);

  /// A changed target restarts the ramp from where it is.
  void Process(double target, tkDSP::Output out);

 private:
  double milliseconds_;
  int32_t length_ = 0;
  double reciprocalLength_ = 0.0;
  double current_ = 0.0;
  double target_ = 0.0;
  double increment_ = 0.0;
  int32_t remaining_ = 0;  // Steps still to add; after them the value is exactly the target.
};
