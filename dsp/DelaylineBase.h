#pragma once

#include <cstdint>
#include <vector>

#include "dsp/DspMath.h"

namespace tkDSP {

/// The memory, delay and feedback of a recirculating delay line.
class DelaylineBase {
 public:
  explicit DelaylineBase(int32_t size);
  virtual ~DelaylineBase() = default;

  /// Limited to 2.5 samples, which the interpolation needs, up to the size.
  virtual void SetDelay(double samples);
  virtual void SetDelayMS(double milliseconds);
  /// One period of that frequency.
  virtual void SetDelayFreq(double hertz);
  /// The time that sound takes to travel that far.
  virtual void SetDelayDistance(double metres);
  /// Keeps the delay in samples.
  virtual void SetSampleRate(double sampleRate);
  /// 0 to just below 1; the polarity gives the sign.
  virtual void SetFeedback(double feedback);
  /// Sets the feedback with which a signal loses 60 dB in that time, at the present delay.
  virtual void SetDecayTime(double milliseconds);
  /// A change empties the line.
  virtual void SetPolarity(bool negative);
  /// Rounded up to a power of two. A change allocates a new, empty line.
  virtual void SetSize(int32_t samples);
  virtual void SetMaxDelayMS(double milliseconds);
  virtual void Clear();

  int32_t GetSize() const { return mask_ + 1; }
  double GetDelay() const { return delay_; }
  double GetFeedback() const { return feedback_; }

 protected:
  std::vector<double> buffer_;
  int32_t mask_ = -1;
  int32_t writeIndex_ = 0;

 private:
  double feedback_ = 0.0;
  double delay_ = 0.0;
  double sampleRate_ = kDefaultSampleRate;
  double samplesPerMs_ = kDefaultSampleRate / 1000.0;
  bool negative_ = false;
};

}  // namespace tkDSP
