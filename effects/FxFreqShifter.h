#pragma once

#include <cstdint>

#include "effects/FxDryWet.h"
#include "effects/FxPhaseSplitter.h"
#include "effects/FxQuadratureOsc.h"
#include "effects/FxStereoBuffers.h"

/// Moves every partial by the same number of hertz, by single-sideband modulation. It starts fully
/// wet, with no shift.
class FxFreqShifter {
 public:
  explicit FxFreqShifter(double sampleRate);

  void SetLevels(double dry, double wet) { mix_.SetLevels({dry, wet}); }
  /// Negative values shift downward.
  void SetShift(double leftHertz, double rightHertz);

  void Process(FxStereoInput in, FxStereoOutput out, int32_t count);

 private:
  struct Channel {
    explicit Channel(double sampleRate) : carrier(sampleRate), splitter(sampleRate) {}
    double Tick(double in);

    FxQuadratureOsc carrier;
    FxPhaseSplitter splitter;
  };

  FxDryWet mix_;
  Channel left_;
  Channel right_;
};
