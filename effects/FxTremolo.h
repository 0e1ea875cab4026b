#pragma once

#include <cstdint>

#include "effects/FxSmoother.h"
#include "effects/FxStereoBuffers.h"
#include "effects/FxWavetableOsc.h"

/// At full depth a bipolar tremolo's gain swings from -1 to 1, a unipolar one's from 0 to 1.
enum class EFxTremoloMode : uint8_t { Bipolar, Unipolar };

/// Sways the level of each channel with an LFO of its own.
class FxTremolo {
 public:
  explicit FxTremolo(double sampleRate);

  void SetRate(double hertz);
  /// How far the right LFO leads the left. Half a cycle pans from side to side. The LFOs run on
  /// and the lead glides there the shorter way round, so that the gain makes no jump.
  void SetStereoPhase(double cycles);
  /// 0 to 1.
  void SetDepth(double depth) { depth_ = depth; }
  /// In an unknown mode nothing is written, though the first sample steps the LFOs and the depth.
  void SetMode(EFxTremoloMode mode) { mode_ = mode; }

  void Process(FxStereoInput in, FxStereoOutput out, int32_t count);

 private:
  static double NextWave(FxWavetableOsc& lfo, double offset = 0.0);
  double Sway(double in, double wave, double depth) const;

  FxWavetableOsc leftLfo_;
  FxWavetableOsc rightLfo_;
  double depth_ = 0.5;
  FxSmoother depthSmoother_;
  double stereoPhase_ = 0.0;  // In cycles, not wrapped: it stays as near as can be to the last one.
  FxSmoother stereoPhaseSmoother_;
  EFxTremoloMode mode_ = EFxTremoloMode::Unipolar;
};
