#include "framework/vst3/HostParameters.h"

#include <cmath>

#include "framework/IParameter.h"

using vst3::ParameterInfo;

namespace {

/// A range that reads texts as its plug-in parameter writes them.
class NumericParameter : public vst3::RangeParameter {
 public:
  NumericParameter(const ParameterInfo& info, const IParameter& parameter)
      : RangeParameter(info, {parameter.GetMinimum(), parameter.GetMaximum(),
                              parameter.GetDefault(), parameter.GetShape()}),
        parameter_(parameter) {}

  std::optional<double> FromText(const std::string& text) const override {
    // Value texts first: "1khz" starts like a number.
    if (int value = 0; parameter_.FindValueForText(text.c_str(), value)) return ToNormalized(value);
    const std::optional<double> number = ParseNumber(text);
    if (!number) return std::nullopt;
    return ToNormalized(parameter_.IsDisplayNegated() ? -*number : *number);
  }

 private:
  const IParameter& parameter_;
};

ParameterInfo Describe(vst3::ParamId id, const char* title, int32_t flags) {
  ParameterInfo info{.id = id, .flags = flags};
  vst3::CopyText(info.title, title);
  return info;
}

std::vector<std::string> ListEntries(const IParameter& parameter) {
  std::vector<std::string> entries(parameter.CountValueTexts());
  for (int value = 0; value < std::ssize(entries); ++value) {
    entries[value] = parameter.LookupValueText(value);
  }
  return entries;
}

}  // namespace

std::unique_ptr<vst3::Parameter> MakePresetParameter(vst3::ParamId id, int presetCount) {
  ParameterInfo info = Describe(id, "Preset", ParameterInfo::kIsProgramChange);
  // One step more than there are presets: recorded automation relies on this spacing.
  info.stepCount = presetCount;
  return std::make_unique<vst3::Parameter>(info);
}

double PresetParameterValue(int index, int presetCount) {
  if (presetCount <= 0 || index <= 0) return 0;
  const double step = static_cast<double>(index) / presetCount;
  // A recall truncates the step times the count, which can fall just short of the index (1 / 49
  // times 49 is below 1): the next double up then recalls the right one.
  return static_cast<int>(step * presetCount) < index ? std::nextafter(step, 1.0) : step;
}

std::unique_ptr<vst3::Parameter> MakeBypassParameter(vst3::ParamId id) {
  return std::make_unique<vst3::StringListParameter>(
      Describe(id, "Bypass", ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass),
      std::vector<std::string>{"off", "on"});
}

std::unique_ptr<vst3::Parameter> MakeHostParameter(const IParameter& parameter, vst3::ParamId id,
                                                   int32_t unitId) {
  ParameterInfo info = Describe(id, parameter.GetName(),
                                parameter.IsAutomatable() ? ParameterInfo::kCanAutomate : 0);
  vst3::CopyText(info.units, parameter.GetUnitLabel());
  info.unitId = unitId;
  if (parameter.GetKind() != EParamKind::Bool && parameter.GetKind() != EParamKind::Enum) {
    return std::make_unique<NumericParameter>(info, parameter);
  }
  info.defaultNormalizedValue = parameter.NormalizeValue(parameter.GetDefault());
  return std::make_unique<vst3::StringListParameter>(info, ListEntries(parameter));
}
