/*
 * Maps a parameter's real range onto the full range of int32_t and back, and picks the form of its
 * name that fits.
 */
#include "platform/rtas/CPluginControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLowest = std::numeric_limits<int32_t>::min();
constexpr double kHighest = std::numeric_limits<int32_t>::max();

}  // namespace

CPluginControl::CPluginControl(int32_t id, std::string_view names, double minimum, double maximum,
                               double defaultValue, bool automatable)
    : id_(id),
      names_(names),
      minimum_(minimum),
      maximum_(maximum),
      automatable_(automatable),
      default_(ToControlValue(defaultValue)),
      value_(default_) {}

// Takes the first form that fits, else cuts the last: "Output Level\nLevel" gives "Level" for 8
// characters and "Lev" for 3.
std::string CPluginControl::GetName(size_t maxLength) const {
  for (std::string_view rest = names_;;) {
    const std::string_view name = rest.substr(0, rest.find('\n'));
    if (name.size() <= maxLength || name.size() == rest.size()) {
      return std::string(name.substr(0, maxLength));
    }
    rest.remove_prefix(name.size() + 1);
  }
}

int CPluginControl::ToControlValue(double value) const {
  // Values outside the range are held at its ends, and NaN fails the comparison and counts as the
  // minimum.
  const double fraction = value > minimum_ ? std::min((value - minimum_) / GetSpan(), 1.0) : 0;
  return static_cast<int>(std::round(std::lerp(kLowest, kHighest, fraction)));
}

double CPluginControl::FromControlValue(int controlValue) const {
  return std::lerp(minimum_, maximum_, (controlValue - kLowest) / (kHighest - kLowest));
}
