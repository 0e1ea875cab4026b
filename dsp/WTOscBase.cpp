#include "dsp/WTOscBase.h"

namespace tkDSP {

WTOscBase::WTOscBase(const double* table, int size) { WTOscBase::SetTable(table, size); }

void WTOscBase::SetFreq(double hertz) {
  frequency_ = hertz;
  increment_ = hertz * reciprocalSampleRate_;
}

void WTOscBase::SetTable(const double* table, int size) {
  table_ = table;
  size_ = size;
  mask_ = size - 1;
}

void WTOscBase::SetSampleRate(double sampleRate) {
  if (sampleRate == sampleRate_) return;
  sampleRate_ = sampleRate;
  reciprocalSampleRate_ = 1.0 / sampleRate;
  SetFreq(frequency_);
}

}  // namespace tkDSP
