#pragma once

#include <cstdint>

#include "effects/FxDryWet.h"
#include "effects/FxPitchShiftVoice.h"
#include "effects/FxStereoBuffers.h"

/// A stereo pitch shifter: a voice for each channel, mixed with the input. It starts fully wet.
class FxPitchShift {
 public:
  explicit FxPitchShift(double sampleRate);

  void SetLevels(double dry, double wet) { mix_.SetLevels({dry, wet}); }
  void SetTransposition(double leftSemitones, double rightSemitones);
  /// See FxPitchShiftVoice::SetDepth.
  void SetDepth(double milliseconds);

  void Process(FxStereoInput in, FxStereoOutput out, int32_t count);

 private:
  FxDryWet mix_;
  FxPitchShiftVoice left_;
  FxPitchShiftVoice right_;
};
