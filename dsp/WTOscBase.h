#pragma once

#include <cstdint>

#include "dsp/DspMath.h"

namespace tkDSP {

/// A free-running oscillator on a wave table that it does not own. A new frequency or sample rate
/// keeps the phase, so the waveform stays continuous.
class WTOscBase {
 public:
  /// `size` is the number of entries in one cycle, a power of two.
  WTOscBase(const double* table, int size);
  virtual ~WTOscBase() = default;

  virtual void SetFreq(double hertz);
  virtual void SetTable(const double* table, int size);
  /// Keeps the pitch.
  virtual void SetSampleRate(double sampleRate);

 protected:
  /// The next sample of the waveform.
  double ReadWave() {
    while (phase_ >= 1.0) phase_ -= 1.0;
    while (phase_ < 0.0) phase_ += 1.0;
    const double position = size_ * phase_;
    const auto index = static_cast<int32_t>(position);
    const double first = table_[index & mask_];
    phase_ += increment_;
    return first + (table_[(index + 1) & mask_] - first) * (position - index);
  }

 private:
  const double* table_ = nullptr;
  double size_ = 0.0;
  int32_t mask_ = 0;
  double phase_ = 0.0;      // In cycles.
  double increment_ = 0.0;  // In cycles per sample.
  double sampleRate_ = kDefaultSampleRate;
  double reciprocalSampleRate_ = 1.0 / kDefaultSampleRate;
  double frequency_ = 0.0;
};

}  // namespace tkDSP
