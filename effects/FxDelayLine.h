#pragma once

#include <cstdint>

#include "effects/FxRing.h"

/// What the delay classes share: a ring, the place of the next write, a delay and a feedback gain.
class FxDelayLine {
 public:
  /// Delays, `longestDelay` among them, are in a unit of the caller's choice that is
  /// `samplesPerUnit` long: a thousandth of the sample rate makes it the millisecond.
  explicit FxDelayLine(double longestDelay, double samplesPerUnit = 1.0);
  virtual ~FxDelayLine() = default;

  /// Silences what the line holds.
  virtual void Clear() { buffer_.Clear(); }
  virtual void SetDelay(double delay) { delay_ = delay * samplesPerUnit_; }
  /// Between -1 and 1. It is the gain of an allpass.
  void SetFeedback(double feedback) { feedback_ = feedback; }

  /// The size of the ring in samples: the longest delay asked for, rounded up.
  double GetLength() const { return buffer_.GetLength(); }

 protected:
  const FxRing& GetBuffer() const { return buffer_; }
  uint32_t GetWriteIndex() const { return writeIndex_; }
  double GetFeedback() const { return feedback_; }

  /// Sets the delay, then limits it to the range from 2.5 samples to the length.
  void SetLimitedDelay(double delay);
  double GetReadPosition() const;
  /// Stores `sample`, flushed, and moves on.
  void Write(double sample);

 private:
  FxRing buffer_;
  double samplesPerUnit_;
  uint32_t writeIndex_ = 0;
  double feedback_ = 0.0;
  double delay_;
};
