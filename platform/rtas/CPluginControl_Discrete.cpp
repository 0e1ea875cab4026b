/*
 * Maps control values to whole numbers by rounding to the nearest, then shows either the number or
 * the list text that it selects.
 */
#include "platform/rtas/CPluginControl_Discrete.h"

#include <algorithm>
#include <cmath>
#include <utility>

int CPluginControl_Discrete::ControlValueToDiscrete(int controlValue) const {
  // The range has no exact middle. Moving down by one makes 0 the last value of its lower half.
  const int biased = controlValue == 0 ? -1 : controlValue;
  // In a range of 0 to 1, control value 0 would come out just above a half and round to 1; as -1
  // it rounds to 0.
  return static_cast<int>(std::round(FromControlValue(biased)));
}

std::string CPluginControl_Discrete::FormatValue(int controlValue, size_t maxLength) const {
  return std::to_string(ControlValueToDiscrete(controlValue)).substr(0, maxLength);
}

// The base is built first, so it reads the size before the texts are moved away. An empty list
// gets the range 0 to 0.
CPluginControl_List::CPluginControl_List(int32_t id, std::string_view names,
                                         std::vector<std::string> texts, int defaultValue,
                                         bool automatable)
    : CPluginControl_Discrete(id, names, 0, std::max(static_cast<int>(texts.size()) - 1, 0),
                              defaultValue, automatable),
      texts_(std::move(texts)) {}

std::string CPluginControl_List::FormatValue(int controlValue, size_t maxLength) const {
  return texts_.empty() ? "" : texts_[ControlValueToDiscrete(controlValue)].substr(0, maxLength);
}
