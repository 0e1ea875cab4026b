/*
 * Answers the host's questions about an effect's parameters and passes on changes that start in
 * the plug-in. Operations that take an identifier or an index look the parameter up in the manager
 * first and answer kAAXUnknownParameter when there is none. Touch, set and release then go to the
 * host's automation, which Initialize stores before SetUpEffect runs.
 */
#include "platform/aax/AAX_CEffectParameters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

AAXResult AAX_CEffectParameters::Initialize(const AAXHostServices& host) {
  // The stored controller marks the object as initialised. It stays set when SetUpEffect fails, so
  // a second try is refused as well.
  if (controller_) return kAAXUnexpected;
  controller_ = &host.controller;
  automation_ = &host.automation;
  return GuardedAAXCall([this] { return SetUpEffect(); });
}

AAXResult AAX_CEffectParameters::DescribeParameter(int32_t index, AAXParameterInfo& info) const {
  const AAX_IParameter* const parameter = manager_.At(index);
  if (!parameter) return kAAXUnknownParameter;
  info = parameter->GetInfo();
  return kAAXSuccess;
}

const char* AAX_CEffectParameters::GetMasterBypassID() const {
  return manager_.Find(kMasterBypassID) ? kMasterBypassID : "";
}

AAXResult AAX_CEffectParameters::GetNormalizedValue(const char* id, double& normalized) const {
  const AAX_IParameter* const parameter = manager_.Find(id);
  if (!parameter) return kAAXUnknownParameter;
  normalized = parameter->GetNormalized();
  return kAAXSuccess;
}

AAXResult AAX_CEffectParameters::TextForValue(const char* id, double normalized,
                                              std::span<char> out) const {
  const AAX_IParameter* const parameter = manager_.Find(id);
  if (!parameter) return kAAXUnknownParameter;
  // std::clamp would let NaN through, because its comparisons with NaN are false. Otherwise 1.7 is
  // shown as 1 and -0.2 as 0.
  const double shown = std::isnan(normalized) ? 0 : std::clamp(normalized, 0.0, 1.0);
  return GuardedAAXCall([&] {
    // snprintf counts the closing null in the size, so 8 bytes hold at most 7 characters of text.
    std::snprintf(out.data(), out.size(), "%s", parameter->TextFor(shown).c_str());
    return kAAXSuccess;
  });
}

AAXResult AAX_CEffectParameters::ValueForText(const char* id, const char* text,
                                              double& normalized) const {
  const AAX_IParameter* const parameter = manager_.Find(id);
  if (!parameter) return kAAXUnknownParameter;
  return GuardedAAXCall([&] {
    const std::optional<double> value = parameter->NormalizedFor(text ? text : "");
    if (!value) return kAAXUnreadableText;
    normalized = *value;
    return kAAXSuccess;
  });
}

AAXResult AAX_CEffectParameters::TouchParameter(const char* id) {
  return manager_.Find(id) ? automation_->BeginGesture(id) : kAAXUnknownParameter;
}

AAXResult AAX_CEffectParameters::SetNormalizedValue(const char* id, double normalized) {
  AAX_IParameter* const parameter = manager_.Find(id);
  if (!parameter) return kAAXUnknownParameter;
  parameter->TakeNormalized(normalized);
  // Reads the value back, so that the host records what the parameter now holds and not the
  // argument.
  return automation_->RecordValue(id, parameter->GetNormalized());
}

AAXResult AAX_CEffectParameters::ReleaseParameter(const char* id) {
  return manager_.Find(id) ? automation_->EndGesture(id) : kAAXUnknownParameter;
}

AAXResult AAX_CEffectParameters::InitAlgorithmField(int32_t /*field*/, void* data, int32_t size) {
  if (data) std::fill_n(static_cast<uint8_t*>(data), size, uint8_t{0});
  return kAAXSuccess;
}
