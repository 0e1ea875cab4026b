#pragma once

#include <cstdint>

#include "dsp/DspMath.h"
#include "dsp/SyncableObject.h"

namespace tkDSP {

enum class EEnvStage : int32_t { Idle = -1, Attack = 0, Sustain = 3, Release = 4 };

/// What every envelope has: a stage, a running value and a level that scales its output.
class EnvBase : public SyncableObject {
 public:
  virtual void SetLevel(double level) { level_ = level; }
  /// Only the attack and the release have a time; it is limited to 0.5..60000 ms.
  virtual void SetStageTime(EEnvStage stage, double milliseconds) = 0;
  /// Counts for stage times that are set afterwards.
  virtual void SetSampleRate(double sampleRate) { sampleRate_ = sampleRate; }

  /// The attack rises from wherever the value is; from the top it holds, so that repeated notes
  /// never lift the value past the end of one attack.
  virtual void Trigger(double level) {
    level_ = level;
    stage_ = value_ > kEndOfAttack ? EEnvStage::Sustain : EEnvStage::Attack;
  }

  virtual void Reset() {
    stage_ = EEnvStage::Idle;
    value_ = 0.0;
  }

  /// Once releasing, further releases change nothing: the release scale already holds the output.
  void Release() {
    if (stage_ == EEnvStage::Release) return;
    stage_ = EEnvStage::Release;
    releaseScale_ = lastOutput_;
  }

 protected:
  static constexpr double kSustainLevel = 1.0;
  static constexpr double kEndOfAttack = 0.999;

  EEnvStage stage_ = EEnvStage::Idle;
  double value_ = 0.0;
  double level_ = 1.0;
  double sampleRate_ = kDefaultSampleRate;
  double attackRate_ = 0.0;
  double releaseCoefficient_ = 0.0;
  double releaseScale_ = 0.0;
  double lastOutput_ = 0.0;  // Before the level.
};

}  // namespace tkDSP
