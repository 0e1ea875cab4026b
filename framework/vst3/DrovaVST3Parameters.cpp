/*
 * Publishes the parameters to the host and converts values between its normalized range of 0 to 1
 * and the plug-in's own. Changes arrive by two paths: process hands them to ApplyParameterChange,
 * which makes them take effect, while setParamNormalized merely stores them. Identifiers are
 * parameter indexes, apart from the two that the binding adds for preset and bypass.
 */
#include <array>
#include <cmath>

#include "framework/vst3/DrovaVST3.h"
#include "framework/vst3/HostParameters.h"
#include "platform/vst3/GuardedCall.h"

namespace {

// Compared with "greater than", so exactly 0.5 leaves the bypass off.
constexpr double kSwitchThreshold = 0.5;

}  // namespace

void DrovaVST3::AddHostParameters() {
  if (GetPresetCount() > 0) AddHostParameter(MakePresetParameter(kPresetParamId, GetPresetCount()));
  if (!IsInstrument()) AddHostParameter(MakeBypassParameter(kBypassParamId));
  for (int i = 0; i < GetParameterCount(); ++i) {
    const IParameter& parameter = *ParameterAt(i);
    // A skipped parameter still uses up its index: if number 3 is left out, the next one keeps
    // identifier 4, and FindParameter still maps identifiers straight to indexes.
    if (parameter.GetKind() == EParamKind::None) continue;
    AddHostParameter(MakeHostParameter(parameter, i, UnitForGroup(parameter.GetGroupName())));
  }
}

// Runs on the audio thread with the plug-in lock held by process, once for each identifier in a
// block.
void DrovaVST3::ApplyParameterChange(ParamId id, double normalized) {
  if (id == kBypassParamId) {
    SetBypassed(normalized > kSwitchThreshold);
  } else if (id == kPresetParamId) {
    RecallPreset(static_cast<int>(normalized * GetPresetCount()));
  } else if (IParameter* const parameter = FindParameter(id)) {
    const int index = static_cast<int>(id);
    // The value is stored first, so that it is already in place when HandleParameterChange runs.
    parameter->ApplyNormalized(normalized);
    if (GetEditor()) GetEditor()->PushParameterToControls(index, normalized, /*isNormalized=*/true);
    HandleParameterChange(index);
  }
}

// The three slots that answer a double answer 0 in place of an exception.

double DrovaVST3::getParamNormalized(ParamId id) {
  return vst3::GuardedCall(
      [&] {
        if (id == kBypassParamId) return IsBypassed() ? 1.0 : 0.0;
        if (id == kPresetParamId) {
          return PresetParameterValue(GetCurrentPresetIndex(), GetPresetCount());
        }
        // An identifier that belongs to nothing reads as 0.
        const IParameter* const parameter = FindParameter(id);
        return parameter ? parameter->CurrentNormalized() : 0;
      },
      0);
}

vst3::Result DrovaVST3::setParamNormalized(ParamId id, double normalized) {
  return vst3::GuardedCall([&] {
    const std::optional<double> value = ClampNormalized(normalized);
    IParameter* const parameter = FindParameter(id);
    // Refuses a value that is not a number, an unknown identifier, and also the preset, which is
    // recalled only when it comes with a block.
    if (!value || (!parameter && id != kBypassParamId)) return vst3::kResultFalse;

    // A block applies its changes to the same parameters under this lock.
    const IMutexGuard guard(GetLock());
    if (parameter) {
      parameter->ApplyNormalized(*value);
    } else {
      SetBypassed(*value > kSwitchThreshold);
    }
    return vst3::kResultOk;
  });
}

double DrovaVST3::plainParamToNormalized(ParamId id, double plain) {
  return vst3::GuardedCall(
      [&] {
        const IParameter* const parameter = FindParameter(id);
        if (!parameter) return plain;
        return std::isnan(plain) ? 0 : parameter->NormalizeValue(plain);
      },
      0);
}

double DrovaVST3::normalizedParamToPlain(ParamId id, double normalized) {
  return vst3::GuardedCall(
      [&] {
        // A value that is not a number is converted as 0; others are first brought into range.
        const double value = ClampNormalized(normalized).value_or(0);
        const IParameter* const parameter = FindParameter(id);
        return parameter ? parameter->DenormalizeValue(value)
                         : SingleComponentEffect::normalizedParamToPlain(id, value);
      },
      0);
}

vst3::Result DrovaVST3::getParamStringByValue(ParamId id, double normalized, char16_t* text) {
  return vst3::GuardedCall([&] {
    if (!text) return vst3::kInvalidArgument;
    const std::optional<double> value = ClampNormalized(normalized);
    const IParameter* const parameter = FindParameter(id);
    if (!value || !parameter) return vst3::kResultFalse;

    // Rounded as it would be stored, so that the host names the step that sounds.
    std::array<char, vst3::kStringSize> narrow{};
    parameter->FormatForDisplay(parameter->ValueForNormalized(*value), /*isNormalized=*/false,
                                narrow);
    vst3::CopyText(text, narrow.data());
    return vst3::kResultOk;
  });
}
