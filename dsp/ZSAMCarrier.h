#pragma once

#include "dsp/WTOsc.h"
#include "dsp/ZSSmoother.h"

/// Amplitude modulation with one carrier for each channel. At full depth the gain swings 0..1.
class ZSAMCarrier {
 public:
  ZSAMCarrier(const double* table, int size) : left_(table, size), right_(table, size) {}

  tkDSP::WTOsc& GetLeft() { return left_; }
  tkDSP::WTOsc& GetRight() { return right_; }
  void SetDepth(double depth) { depth_ = depth; }
  void SetSampleRate(double sampleRate);

  /// Works in place.
  void Process(tkDSP::Output left, tkDSP::Output right);

 private:
  tkDSP::WTOsc left_;
  tkDSP::WTOsc right_;
  double depth_ = 1.0;
  ZSSmoother depthSmoother_;
};
