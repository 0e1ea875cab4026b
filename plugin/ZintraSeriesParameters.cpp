/*
 * Takes parameter changes to the engine and then to the editor, under the plug-in's lock.
 * PassToEngine converts a value to what the engine expects and sets one property. Panning is the
 * exception, as it depends on two parameters and on stereo_: UpdatePanning works it out from all
 * three, whether a parameter changed or UpdateStereoState found the right output connected or cut
 * off. PassToEngine and UpdatePanning take no lock themselves and rely on their callers to hold
 * it.
 */
#include <array>

#include "framework/graphics/IGraphics.h"
#include "plugin/ParameterTable.h"
#include "plugin/ZintraSeries.h"

namespace {

using tkDSP::EEnvStage;

// Indexed by the Phaser Stages choice, so it must keep the order and length of that row's texts in
// the parameter table.
constexpr std::array kPhaserStageCounts = {2, 4, 6, 8, 12, 24};
constexpr double kMillisecondsPerSecond = 1000;
// At a Rate of 1 a partial takes two seconds from the lowest pitch to the highest.
constexpr double kTurnsPerSecondAtFullRate = 0.5;
// Pitch Noise Rate runs from 1 Hz up by this much.
constexpr double kNoiseRateSpan = 3000;
// -60 dB.
constexpr double kMuteGain = 0.001;

// The lowest setting of the level parameters, -80 dB, is a gain of 0.0001; anything up to
// kMuteGain becomes a true zero.
double GainOf(const IParameter& level) {
  const double gain = level.DecibelsToGain();
  return gain > kMuteGain ? gain : 0;
}

}  // namespace

void ZintraSeries::HandleParameterChange(int paramIndex) {
  const IMutexGuard guard(GetLock());
  const IParameter* const parameter = ParameterAt(paramIndex);
  if (!parameter) return;
  PassToEngine(static_cast<EParameterId>(paramIndex), *parameter);
  // The editor must exist by now; the constructor builds it before it recalls preset 0.
  editor_->HandleParameterChange(paramIndex);
}

void ZintraSeries::PassToEngine(EParameterId id, const IParameter& parameter) {
  ZSEngine& engine = *engine_;
  const double value = parameter.GetValue();
  const int choice = parameter.GetInt();
  const double milliseconds = value * kMillisecondsPerSecond;

  // clang-format off
  switch (id) {
    case kCentre:          return engine.SetCentre(value);
    // The parameter is the full width, while the engine takes the distance to either side: 120
    // semitones become 60.
    case kRange:           return engine.SetHalfRange(value * 0.5);
    case kRate:            return engine.SetRate(value * kTurnsPerSecondAtFullRate);
    case kDirection:       return engine.SetDirection(choice != 0);
    case kShape:           return engine.SetShape(value);
    case kNumPartials:     return engine.SetNumPartials(choice + kFewestPartials);
    case kScaleQuantise:   return engine.SetScale(choice);
    case kScaleRoot:       return engine.SetScaleRoot(choice);
    case kA440:            return engine.SetA440(value);
    // This cast and the next two need enum values that follow the order of the texts in the
    // parameter table.
    case kEfxMode:         return engine.SetEffectMode(static_cast<EEffectMode>(choice));
    case kControlMode:     return engine.SetControlMode(static_cast<EControlMode>(choice));
    case kStereoMode:      return engine.SetStereoMode(static_cast<EStereoMode>(choice));
    case kPanMode:
    case kSpread:          return UpdatePanning();
    case kStereoDetune:    return engine.SetStereoDetune(value);
    case kEnvEnable:       return engine.SetEnvEnable(choice != 0);
    case kEnvAttack:       return engine.GetEnvelope().SetStageTime(EEnvStage::Attack, milliseconds);
    case kEnvRelease:      return engine.GetEnvelope().SetStageTime(EEnvStage::Release, milliseconds);
    case kAMFreqL:         return engine.SetAMFreqLeft(value);
    case kAMFreqR:         return engine.SetAMFreqRight(value);
    case kAMDepth:         return engine.SetAMDepth(value);
    case kFlangerPolarity: return engine.SetFlangerPolarity(value != 0);
    case kPhaserStages:    return engine.SetPhaserStages(kPhaserStageCounts[choice]);
    case kFeedback:        return engine.SetFeedback(value);
    case kHEnable:         return engine.SetHarmonicsEnable(choice != 0);
    case kHarmonic1:
    case kHarmonic2:
    case kHarmonic3:
    case kHarmonic4:
    // The five ids must stay adjacent: kHarmonic3 gives index 2.
    case kHarmonic5:       return engine.SetHarmonicLevel(id - kHarmonic1, value);
    case kNoiseModDepth:   return engine.SetNoiseDepth(value);
    case kNoiseModRate:    return engine.SetNoiseRate(value * kNoiseRateSpan + 1);
    case kDryLevel:        return engine.SetDryGain(GainOf(parameter));
    case kWetLevel:        return engine.SetWetGain(GainOf(parameter));
    case kSoftClipEnable:  return engine.SetSoftClip(choice != 0);
    // Listed so that, without a default, a compiler can warn about an id that has no case.
    case kParameterCount:  return;
  }
  // clang-format on
}

void ZintraSeries::UpdatePanning() {
  // A mono output would lose whatever is panned away from it.
  const auto mode = static_cast<EPanMode>(ParameterAt(kPanMode)->GetInt());
  engine_->SetPanMode(stereo_ ? mode : EPanMode::Spread);
  engine_->SetSpread(stereo_ ? ParameterAt(kSpread)->GetValue() : 0);
}

void ZintraSeries::UpdateStereoState() {
  const IMutexGuard guard(GetLock());
  // Must be set before UpdatePanning, which reads it.
  stereo_ = IsOutputConnected(1);
  editor_->SetStereo(stereo_);
  UpdatePanning();
}

void ZintraSeries::HandlePresetRecalled() {
  const IMutexGuard guard(GetLock());
  if (IGraphics* const graphics = GraphicsOf(*this)) graphics->MarkAllControlsDirty();
}
