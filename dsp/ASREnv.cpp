/*
 * Turns stage times into per-sample steps and runs the envelope's state machine on them. Each
 * sample, `Process` has `Advance` move `value_` through the present stage, and keeps the result
 * unscaled.
 */
#include "dsp/ASREnv.h"

#include <algorithm>
#include <cmath>

namespace tkDSP {
namespace {

constexpr double kDefaultAttackMs = 1.0;
constexpr double kDefaultReleaseMs = 100.0;
constexpr double kEndOfRelease = 0.000001;
constexpr double kMinus60Decibels = 0.001;

double LimitStageTime(double milliseconds) { return Clamp(milliseconds, 0.5, 60000.0); }

}  // namespace

ASREnvL::ASREnvL() {
  ASREnvL::SetStageTime(EEnvStage::Attack, kDefaultAttackMs);
  ASREnvL::SetStageTime(EEnvStage::Release, kDefaultReleaseMs);
}

void ASREnvL::SetStageTime(EEnvStage stage, double milliseconds) {
  // The share of full scale per sample: 1 ms at 44100 Hz gives 1 / 44.1, about 0.0227.
  const double rate = 1.0 / sampleRate_ / (LimitStageTime(milliseconds) / 1000.0);
  if (stage == EEnvStage::Attack) attackRate_ = rate;
  if (stage == EEnvStage::Release) releaseCoefficient_ = rate;
}

void ASREnvE::SetStageTime(EEnvStage stage, double milliseconds) {
  if (stage != EEnvStage::Release) {
    ASREnvL::SetStageTime(stage, milliseconds);
    return;
  }
  const double exponent =
      std::log(kMinus60Decibels) * 1000.0 / (sampleRate_ * LimitStageTime(milliseconds));
  // The share of the value lost per sample, 1 - e^exponent; `expm1` keeps its digits when the
  // exponent is tiny. 100 ms at 44100 Hz gives about 0.00157.
  releaseCoefficient_ = std::min(-std::expm1(exponent), 1.0);
}

double ASREnvE::Process() {
  lastOutput_ = Advance();
  return level_ * lastOutput_;
}

double ASREnvE::Advance() {
  switch (stage_) {
    case EEnvStage::Attack:
      value_ += attackRate_;
      if (value_ > kEndOfAttack) stage_ = EEnvStage::Sustain;
      return value_;
    case EEnvStage::Sustain:
      return kSustainLevel;
    case EEnvStage::Release:
      value_ -= releaseCoefficient_ * value_;
      // A coefficient of 0 would never bring the value down, so it ends the release at once.
      if (value_ < kEndOfRelease || releaseCoefficient_ == 0.0) Reset();
      return releaseScale_ * value_;
    case EEnvStage::Idle:
      return value_;
  }
  return 0.0;
}

}  // namespace tkDSP
