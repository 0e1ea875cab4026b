/*
 * Builds the host's counterparts of the plug-in's parameters, and the identifiers that name them.
 * MakeAAXParameter chooses by kind a taper, which maps between real and normalised values, and a
 * display, which turns values into text. Make joins both with the name, default and automation
 * flag, and WithSteps then sets the step count and type.
 */
#include "framework/aax/AAXParameters.h"

#include <cstdlib>
#include <map>
#include <string>

#include "framework/Text.h"
#include "framework/aax/AAX_CDrovaTaperDelegate.h"
#include "platform/aax/AAX_CEffectParameters.h"
#include "platform/aax/AAX_CParameter.h"

namespace {

// How finely a control surface steps through a continuous parameter.
constexpr int kContinuousSteps = 128;

// T is the type of the value in the host, int or double. The default is cast to it, so for int a
// fraction is cut off.
template <typename T>
std::unique_ptr<AAX_IParameter> Make(const char* id, const IParameter& parameter,
                                     const AAX_ITaperDelegate<T>& taper,
                                     const AAX_IDisplayDelegate<T>& display) {
  return std::make_unique<AAX_CParameter<T>>(id, parameter.GetName(),
                                             static_cast<T>(parameter.GetDefault()), taper, display,
                                             parameter.IsAutomatable());
}

std::unique_ptr<AAX_IParameter> WithSteps(std::unique_ptr<AAX_IParameter> parameter, int steps,
                                          EAAXParameterType type) {
  parameter->SetStepCount(steps);
  parameter->SetType(type);
  return parameter;
}

AAX_CLinearTaperDelegate<int, 0> WholeNumberTaper(const IParameter& parameter) {
  return {static_cast<int>(parameter.GetMinimum()), static_cast<int>(parameter.GetMaximum())};
}

// Serves both Double and Int parameters. Either kind is continuous with 128 steps, whatever its
// range; the taper alone keeps an Int to whole numbers.
template <typename T>
std::unique_ptr<AAX_IParameter> MakeNumber(const char* id, const IParameter& parameter,
                                           const AAX_ITaperDelegate<T>& taper) {
  const AAX_CUnitDisplayDelegateDecorator<T> display(AAX_CNumberDisplayDelegate<T, 2, 0>(),
                                                     parameter.GetUnitLabel());
  return WithSteps(Make(id, parameter, taper, display), kContinuousSteps,
                   EAAXParameterType::Continuous);
}

// Has one step for each value text, so a control surface stops exactly at the named values.
std::unique_ptr<AAX_IParameter> MakeChoice(const char* id, const IParameter& parameter) {
  std::map<int, std::string> texts;
  for (int i = 0; i < parameter.CountValueTexts(); ++i) {
    int value = 0;
    const char* const text = parameter.ValueTextAt(i, &value);
    // Keyed by the value and not by the position in the list, as the two may differ. If a value
    // comes twice, emplace keeps its first text.
    texts.emplace(value, text);
  }
  const AAX_CStringDisplayDelegate<int> display(texts);
  return WithSteps(Make(id, parameter, WholeNumberTaper(parameter), display),
                   parameter.CountValueTexts(), EAAXParameterType::Discrete);
}

}  // namespace

AAXParameterID::AAXParameterID(int paramIndex) {
  // Index 0 gives "1". Widening before the addition keeps the largest int from overflowing:
  // 2147483647 gives "2147483648".
  FormatText(text_, "%lli", static_cast<long long>(paramIndex) + 1);
}

// "12" gives 11. atoi answers 0 for text without a leading number, which becomes -1.
int AAXParameterID::IndexOf(const char* id) { return std::atoi(id) - 1; }

// Built apart from the others because it has no IParameter behind it: the identifier is the
// library's own, and it starts switched off.
std::unique_ptr<AAX_IParameter> MakeAAXBypassParameter() {
  return WithSteps(
      std::make_unique<AAX_CParameter<bool>>(
          AAX_CEffectParameters::kMasterBypassID, "Master Bypass", false,
          AAX_CBinaryTaperDelegate<bool>(), AAX_CBinaryDisplayDelegate<bool>("bypass", "on"), true),
      2, EAAXParameterType::Discrete);
}

std::unique_ptr<AAX_IParameter> MakeAAXParameter(int paramIndex, const IParameter& parameter) {
  const AAXParameterID id(paramIndex);
  switch (parameter.GetKind()) {
    case EParamKind::Double:
      return MakeNumber(id.Get(), parameter,
                        AAX_CDrovaTaperDelegate<double>(
                            parameter.GetMinimum(), parameter.GetMaximum(), parameter.GetShape()));
    // Always linear: unlike Double, this kind does not use the parameter's shape.
    case EParamKind::Int:
      return MakeNumber(id.Get(), parameter, WholeNumberTaper(parameter));
    case EParamKind::Bool:
    case EParamKind::Enum:
      return MakeChoice(id.Get(), parameter);
    case EParamKind::None:
      break;
  }
  return nullptr;
}
