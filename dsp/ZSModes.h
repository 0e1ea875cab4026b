#pragma once

#include <cstdint>

enum class EControlMode : int32_t { Glissando, AutoStep, MidiStep };
enum class EEffectMode : int32_t { Tone, AMSine, AMInput, Phaser, Flanger, Filter };
enum class EStereoMode : int32_t { Single, Dual };
enum class EPanMode : int32_t { Spread, Alternate };

/// Whether the partials are heard themselves; in the other modes five of them work on the input.
constexpr bool IsToneMode(EEffectMode mode) {
  return mode == EEffectMode::Tone || mode == EEffectMode::AMSine;
}

/// The settings that change the structure of the sound, and so change only under the fade.
struct ZSModes {
  EControlMode control = EControlMode::Glissando;
  EEffectMode effect = EEffectMode::Tone;
  EStereoMode stereo = EStereoMode::Single;
  int partialCount = 10;
  int phaserStages = 4;
  bool harmonics = false;
  bool envelope = false;
  bool softClip = true;
  bool negativeFlanger = true;
};
