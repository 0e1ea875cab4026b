#pragma once

#include <span>

#include "platform/rtas/CPluginControl.h"

/// A control of real numbers.
class CPluginControl_Continuous : public CPluginControl {
 public:
  int ContinuousToControlValue(double value) const { return ToControlValue(value); }
  double ControlValueToContinuous(int controlValue) const { return FromControlValue(controlValue); }
  double GetContinuous() const { return FromControlValue(GetValue()); }

 protected:
  using CPluginControl::CPluginControl;
};

/// A letter that stands for a factor in a number that would otherwise not fit.
struct NumberSuffix {
  double factor;
  const char* text;
};

inline constexpr NumberSuffix kStandardNumberDisplay[] = {{1, ""}, {1e3, "k"}, {1e6, "M"}};

/// A continuous control that shows its value with as many decimals as its step has. The step does
/// not round the value.
class CPluginControl_Linear : public CPluginControl_Continuous {
 public:
  /// `suffixes` are tried in order, and must outlive the control. What is shown is the value times
  /// `displayScale`.
  CPluginControl_Linear(int32_t id, std::string_view names, double minimum, double maximum,
                        double step, double defaultValue, bool automatable,
                        std::span<const NumberSuffix> suffixes, double displayScale)
      : CPluginControl_Continuous(id, names, minimum, maximum, defaultValue, automatable),
        step_(step),
        suffixes_(suffixes),
        displayScale_(displayScale) {}

  int GetStepCount() const override;
  /// Gives up decimals first. Empty when the number fits in no form.
  std::string FormatValue(int controlValue, size_t maxLength) const override;

 private:
  const double step_;
  const std::span<const NumberSuffix> suffixes_;
  const double displayScale_;
};
