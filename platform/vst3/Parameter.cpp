/*
 * Converts between a host's normalised values from 0 to 1, plain values and text. The base class
 * parses a number and passes it to the virtual ToNormalized, so a range parameter inherits text
 * entry and supplies only its own scaling. A list looks the text up among its entries instead.
 */
#include "platform/vst3/Parameter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vst3 {

double Parameter::ToNormalized(double plain) const { return std::clamp(plain, 0.0, 1.0); }

std::optional<double> Parameter::FromText(const std::string& text) const {
  const std::optional<double> plain = ParseNumber(text);
  if (!plain) return std::nullopt;
  return ToNormalized(*plain);
}

std::optional<double> Parameter::ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // Without a number `end` stays at the start. NaN must stop here, as std::clamp would hand it on,
  // while an infinity ends up at a limit.
  if (end == text.c_str() || std::isnan(number)) return std::nullopt;
  return number;
}

RangeParameter::RangeParameter(const ParameterInfo& info, const Range& range)
    : Parameter(info), range_(range) {
  info_.stepCount = 0;
  info_.defaultNormalizedValue = RangeParameter::ToNormalized(range.defaultValue);
}

double RangeParameter::ToPlain(double normalized) const {
  return std::pow(normalized, range_.shape) * (range_.maximum - range_.minimum) + range_.minimum;
}

double RangeParameter::ToNormalized(double plain) const {
  const double fraction = (plain - range_.minimum) / (range_.maximum - range_.minimum);
  // Clamped first, because a negative base with a fractional exponent gives NaN. With shape 2, a
  // quarter of the range gives 0.5, which ToPlain squares back to 0.25.
  return std::pow(std::clamp(fraction, 0.0, 1.0), 1 / range_.shape);
}

StringListParameter::StringListParameter(const ParameterInfo& info,
                                         std::vector<std::string> entries)
    : Parameter(info), entries_(std::move(entries)) {
  info_.stepCount = std::max(static_cast<int32_t>(entries_.size()) - 1, 0);
  info_.flags |= ParameterInfo::kIsList;
}

double StringListParameter::ToPlain(double normalized) const {
  // Three entries have a stepCount of 2: 0.5 gives floor(1.5) = 1, while 1.0 gives 3 and needs the
  // cap.
  return std::min<double>(std::floor(normalized * (info_.stepCount + 1)), info_.stepCount);
}

double StringListParameter::ToNormalized(double plain) const {
  return info_.stepCount > 0 ? Parameter::ToNormalized(plain / info_.stepCount) : 0;
}

std::optional<double> StringListParameter::FromText(const std::string& text) const {
  const auto entry = std::find(entries_.begin(), entries_.end(), text);
  if (entry == entries_.end()) return std::nullopt;
  return ToNormalized(static_cast<double>(entry - entries_.begin()));
}

}  // namespace vst3
