#pragma once

#include <cstdint>

/// The parameters in the order that hosts, saved state and program files know them by. A new one
/// goes at the end.
enum EParameterId : int32_t {
  kCentre,
  kRange,
  kRate,
  kDirection,
  kShape,
  kNumPartials,
  kScaleQuantise,
  kScaleRoot,
  kA440,
  kEfxMode,
  kControlMode,
  kStereoMode,
  kPanMode,
  kSpread,
  kStereoDetune,
  kEnvEnable,
  kEnvAttack,
  kEnvRelease,
  kAMFreqL,
  kAMFreqR,
  kAMDepth,
  kFlangerPolarity,
  kPhaserStages,
  kFeedback,
  kHEnable,
  kHarmonic1,
  kHarmonic2,
  kHarmonic3,
  kHarmonic4,
  kHarmonic5,
  kNoiseModDepth,
  kNoiseModRate,
  kDryLevel,
  kWetLevel,
  kSoftClipEnable,
  kParameterCount,
};
