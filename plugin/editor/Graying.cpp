/*
 * Looks up the changed parameter in a table of rules and lets each rule that names it grey or
 * restore a run of parameters. The verdict comes from settings read afresh from the plug-in, so it
 * can rest on more than the parameter that changed. The pan mode, for one, depends on both the
 * control mode and the stereo mode, and so has the same rule under each. Nothing is remembered
 * between calls, and a parameter that no rule names changes nothing.
 */
#include "plugin/editor/Graying.h"

#include "dsp/ZSModes.h"
#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/ParameterId.h"

namespace {

/// The settings that decide which other parameters have an effect.
struct Modes {
  EEffectMode effect;
  EControlMode control;
  EStereoMode stereo;
  // True for choice 0 of the scale quantiser, which leaves the scale root without effect.
  bool chromatic;

  bool MakesTones() const { return IsToneMode(effect); }
  bool HasCarrier() const { return effect == EEffectMode::AMSine; }
  bool IsPhaser() const { return effect == EEffectMode::Phaser; }
  bool IsFlanger() const { return effect == EEffectMode::Flanger; }
  bool HasFeedback() const { return IsPhaser() || IsFlanger() || effect == EEffectMode::Filter; }
  bool Steps() const { return control != EControlMode::Glissando; }
  bool FollowsMidi() const { return control == EControlMode::MidiStep; }
  bool MovesByItself() const { return !FollowsMidi(); }
  bool IsDual() const { return stereo == EStereoMode::Dual; }
  bool HasScale() const { return !chromatic; }
  bool StepsOnScale() const { return Steps() && HasScale(); }
  bool PansSteps() const { return Steps() && !IsDual(); }
};

/// When `changed` changes, the parameters from `first` to `last` are greyed unless `isActive`.
struct Rule {
  int changed;
  // Both ends are included, and the loop counts through the parameter numbers between them, so a
  // parameter inserted within a run is greyed along with it.
  int first;
  int last;
  bool (Modes::*isActive)() const;
};

constexpr Rule kRules[] = {
    // This ignores the control mode. After a recall the control mode's rule has the last word.
    {kScaleQuantise, kScaleRoot, kScaleRoot, &Modes::HasScale},

    {kEfxMode, kNumPartials, kNumPartials, &Modes::MakesTones},
    {kEfxMode, kAMFreqL, kAMDepth, &Modes::HasCarrier},
    {kEfxMode, kFlangerPolarity, kFlangerPolarity, &Modes::IsFlanger},
    {kEfxMode, kPhaserStages, kPhaserStages, &Modes::IsPhaser},
    {kEfxMode, kFeedback, kFeedback, &Modes::HasFeedback},
    {kEfxMode, kHEnable, kNoiseModRate, &Modes::MakesTones},

    {kControlMode, kRate, kRate, &Modes::MovesByItself},
    {kControlMode, kScaleQuantise, kScaleQuantise, &Modes::Steps},
    {kControlMode, kScaleRoot, kScaleRoot, &Modes::StepsOnScale},
    {kControlMode, kA440, kA440, &Modes::Steps},
    {kControlMode, kPanMode, kPanMode, &Modes::PansSteps},
    {kControlMode, kEnvEnable, kEnvRelease, &Modes::FollowsMidi},

    {kStereoMode, kPanMode, kPanMode, &Modes::PansSteps},
    {kStereoMode, kStereoDetune, kStereoDetune, &Modes::IsDual},
};

Modes ModesOf(const DrovaBase& plug) {
  const auto choice = [&](int parameter) { return plug.ParameterAt(parameter)->GetInt(); };
  // The braces fill Modes by position, so the order here must follow that of its fields.
  return {static_cast<EEffectMode>(choice(kEfxMode)),
          static_cast<EControlMode>(choice(kControlMode)),
          static_cast<EStereoMode>(choice(kStereoMode)), choice(kScaleQuantise) == 0};
}

}  // namespace

void UpdateGraying(IGraphics& graphics, const DrovaBase& plug, int changedParameter) {
  for (const Rule& rule : kRules) {
    if (rule.changed != changedParameter) continue;
    // In the phaser mode, for example, IsFlanger is false and greys the flanger polarity, while
    // HasFeedback is true and brings the feedback back.
    const bool grayed = !(ModesOf(plug).*rule.isActive)();
    for (int i = rule.first; i <= rule.last; ++i) graphics.SetParamControlsGrayed(i, grayed);
  }
}
