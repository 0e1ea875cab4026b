#include "framework/rtas/RTASControls.h"

#include <string>
#include <vector>

#include "framework/IParameter.h"
#include "framework/Text.h"
#include "platform/rtas/CPluginControl_Continuous.h"
#include "platform/rtas/CPluginControl_Discrete.h"

namespace {

// Hosts store automation under these identifiers.
constexpr int32_t kBypassID = FourCharCode("bypa");
constexpr int32_t kFirstParameterID = 0x206C6420;

std::vector<std::string> ValueTextsOf(const IParameter& parameter) {
  std::vector<std::string> texts(parameter.CountValueTexts());
  for (int i = 0; i < std::ssize(texts); ++i) texts[i] = parameter.ValueTextAt(i);
  return texts;
}

}  // namespace

std::unique_ptr<CPluginControl> MakeBypassControl() {
  return std::make_unique<CPluginControl_OnOff>(kBypassID, "Master Bypass\nMastrByp\nMByp\nByp",
                                                /*defaultValue=*/false, /*automatable=*/true);
}

std::unique_ptr<CPluginControl> MakeParameterControl(const IParameter& parameter, int paramIndex) {
  const int32_t id = kFirstParameterID + paramIndex;
  const char* const name = parameter.GetName();
  const bool automatable = parameter.IsAutomatable();

  switch (parameter.GetKind()) {
    case EParamKind::Bool:
    case EParamKind::Enum:
      return std::make_unique<CPluginControl_List>(
          id, name, ValueTextsOf(parameter), static_cast<int>(parameter.GetDefault()), automatable);
    case EParamKind::Int:
      return std::make_unique<CPluginControl_Discrete>(
          id, name, static_cast<int>(parameter.GetMinimum()),
          static_cast<int>(parameter.GetMaximum()), static_cast<int>(parameter.GetDefault()),
          automatable);
    case EParamKind::Double:
      return std::make_unique<CPluginControl_Linear>(
          id, name, parameter.GetMinimum(), parameter.GetMaximum(), parameter.GetStep(),
          parameter.GetDefault(), automatable, kStandardNumberDisplay, /*displayScale=*/1);
    case EParamKind::None:
      break;
  }
  return nullptr;
}

std::optional<int> ControlValueOf(const IParameter& parameter, const CPluginControl* control) {
  if (const auto* discrete = dynamic_cast<const CPluginControl_Discrete*>(control)) {
    return discrete->DiscreteToControlValue(parameter.GetInt());
  }
  if (const auto* continuous = dynamic_cast<const CPluginControl_Continuous*>(control)) {
    return continuous->ContinuousToControlValue(parameter.GetValue());
  }
  return std::nullopt;
}

std::optional<double> RealValueOf(const CPluginControl* control) {
  if (const auto* discrete = dynamic_cast<const CPluginControl_Discrete*>(control)) {
    return discrete->GetDiscrete();
  }
  if (const auto* continuous = dynamic_cast<const CPluginControl_Continuous*>(control)) {
    return continuous->GetContinuous();
  }
  return std::nullopt;
}
