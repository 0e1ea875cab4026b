#pragma once

#include <cstdint>
#include <vector>

#include "effects/FxAllpassDelay.h"
#include "effects/FxCubicDelay.h"
#include "effects/FxDryWet.h"
#include "effects/FxOnePole.h"
#include "effects/FxRamp.h"
#include "effects/FxReverbTank.h"
#include "effects/FxStereoBuffers.h"

/// A stereo reverb. The sum of the inputs is delayed, dulled and diffused, then circulates through
/// two tanks that feed each other. It starts as a hall with a tail of two seconds.
class FxReverb {
 public:
  static constexpr double kLongestPreDelay = 250.0;

  explicit FxReverb(double sampleRate);

  void SetLevels(double dry, double wet) { mix_.SetLevels({dry, wet}); }
  /// Not smoothed: a change while sound passes can click.
  void SetPreDelay(double milliseconds);
  /// 0.05 to 1. Above about 0.3 the tail breaks up into separate echoes.
  void SetSize(double size);
  /// Roughly the time in which the bass dies away by 60 dB, whatever the size.
  void SetDecayTime(double seconds);
  /// The corners of the low-pass at the input and of those inside the loop.
  void SetDamping(double inputHertz, double tankHertz);
  /// How far the tanks' times wander, 0 to 1 ms.
  void SetModulationDepth(double milliseconds);

  void Process(FxStereoInput in, FxStereoOutput out, int32_t count);

 private:
  double Diffuse(double in);
  void UpdateCrossFeedback();

  double samplesPerMillisecond_;
  FxCubicDelay preDelay_;
  FxOnePole inputDamping_;
  std::vector<FxAllpassDiffuser> diffusers_;
  FxReverbTank leftTank_;
  FxReverbTank rightTank_;
  double size_ = 0.15;
  FxRamp sizeRamp_;
  FxDryWet mix_;
  double decaySeconds_ = 2.0;
  double modulationDepth_ = 0.3;
  double crossFeedback_ = 0.0;
};
