/*
 * Turns a linear control's value into text: the real number is scaled for display, then tried with
 * fewer decimals and larger suffixes until it fits the length.
 */
#include "platform/rtas/CPluginControl_Continuous.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kMaxDecimals = 6;

std::string FormatNumber(double value, int decimals) {
  // A value that rounds to nothing has no sign.
  if (std::abs(value) < std::pow(10, -decimals) / 2) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int CPluginControl_Linear::GetStepCount() const {
  constexpr double kMostSteps = std::numeric_limits<int>::max();
  // Limited while still a double, because converting one beyond the int range is undefined.
  return static_cast<int>(std::min(kMostSteps, std::round(GetSpan() / step_) + 1));
}

std::string CPluginControl_Linear::FormatValue(int controlValue, size_t maxLength) const {
  const double value = ControlValueToContinuous(controlValue) * displayScale_;
  // A shown step of 0.05 gives about 1.3, hence two decimals; a step of 10 gives -1, which the
  // clamp raises to 0.
  const double stepDecimals = std::ceil(-std::log10(std::abs(step_ * displayScale_)));
  const int mostDecimals = static_cast<int>(std::clamp(stepDecimals, 0.0, kMaxDecimals));

  for (const NumberSuffix& suffix : suffixes_) {
    // 440 is not tried as 0.4k, while 12345.6 with a limit of 4 ends as 12k.
    if (suffix.factor > 1 && std::abs(value) < suffix.factor) break;
    for (int decimals = mostDecimals; decimals >= 0; --decimals) {
      std::string text = FormatNumber(value / suffix.factor, decimals) + suffix.text;
      if (text.size() <= maxLength) return text;
    }
  }
  return "";
}
