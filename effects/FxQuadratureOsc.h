#pragma once

#include <span>

#include "effects/FxWavetableOsc.h"

/// An oscillator with two outputs: a sine and, unless the offset is changed, its cosine.
class FxQuadratureOsc : public FxWavetableOsc {
 public:
  using FxWavetableOsc::FxWavetableOsc;

  /// How far the second output leads the first.
  void SetOffset(double cycles) { offset_ = cycles; }
  void Next(std::span<double, 2> out);

 private:
  double offset_ = 0.25;
};
