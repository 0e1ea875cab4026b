/*
 * Whole-number controls in three layers, each built on the one before: a plain range, a list whose
 * texts are indexed by the number, and a switch that is a list of two texts. The stored value
 * stays a control value throughout; the whole number is worked out from it on each request.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/rtas/CPluginControl.h"

/// A control of whole numbers.
class CPluginControl_Discrete : public CPluginControl {
 public:
  CPluginControl_Discrete(int32_t id, std::string_view names, int minimum, int maximum,
                          int defaultValue, bool automatable)
      : CPluginControl(id, names, minimum, maximum, defaultValue, automatable) {}

  int DiscreteToControlValue(int discrete) const { return ToControlValue(discrete); }
  /// The nearest one.
  int ControlValueToDiscrete(int controlValue) const;
  int GetDiscrete() const { return ControlValueToDiscrete(GetValue()); }

  // Both ends count, so a range of 0 to 3 has 4 steps.
  int GetStepCount() const override { return static_cast<int>(GetSpan()) + 1; }
  std::string FormatValue(int controlValue, size_t maxLength) const override;
};

/// A choice between texts, numbered from 0.
class CPluginControl_List : public CPluginControl_Discrete {
 public:
  CPluginControl_List(int32_t id, std::string_view names, std::vector<std::string> texts,
                      int defaultValue, bool automatable);

  std::string FormatValue(int controlValue, size_t maxLength) const override;

 private:
  // Indexed by the discrete value, so its size must keep matching the range given to the base.
  const std::vector<std::string> texts_;
};

/// A switch, which is on for control values above 0.
class CPluginControl_OnOff : public CPluginControl_List {
 public:
  // The off text comes first, which makes 0 mean off and 1 mean on.
  CPluginControl_OnOff(int32_t id, std::string_view names, bool defaultValue, bool automatable,
                       const char* onText = "On", const char* offText = "Off")
      : CPluginControl_List(id, names, {offText, onText}, defaultValue ? 1 : 0, automatable) {}
};
