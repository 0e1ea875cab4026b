#pragma once

#include <cstdint>

#include "dsp/DspMath.h"
#include "dsp/Run.h"

namespace tkDSP {

/// A free-running oscillator on a wave table that it does not own. A new frequency or sample rate
/// keeps the phase, so the waveform stays continuous.
class WTOscBase {
 public:
  /// `size` is the number of entries in one cycle, a power of two from 2 up. A guard entry behind
  /// them repeats the first.
  WTOscBase(const double* table, int size);
  virtual ~WTOscBase() = default;

  virtual void SetFreq(double hertz);
  virtual void SetTable(const double* table, int size);
  /// Keeps the pitch.
  virtual void SetSampleRate(double sampleRate);

 protected:
  /// The next run of the waveform.
  void ReadWave(Output out);

 private:
  const double* table_ = nullptr;
  int indexBits_ = 0;
  // Both in 2⁻⁶⁴ cycles, so that the phase wraps by itself.
  uint64_t phase_ = 0;
  uint64_t increment_ = 0;
  double sampleRate_ = kDefaultSampleRate;
  double reciprocalSampleRate_ = 1.0 / kDefaultSampleRate;
  double frequency_ = 0.0;
};

}  // namespace tkDSP
