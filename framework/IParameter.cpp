#include "framework/IParameter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/Text.h"

namespace {

constexpr int kMaxDisplayPrecision = 6;
// ln 10 / 20 to 13 digits. With more, -60 dB would fall on the other side of the mute threshold.
constexpr double kNepersPerDecibel = 0.1151292546497;

int DecimalsOf(double step) {
  int count = 0;
  for (; step != std::floor(step) && count < kMaxDisplayPrecision; step *= 10) ++count;
  return count;
}

int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::optional<double> ClampNormalized(double normalized) {
  if (std::isnan(normalized)) return std::nullopt;
  return std::clamp(normalized, 0.0, 1.0);
}

void IParameter::SetupBool(const char* name, bool defaultValue, const char* label,
                           const char* group) {
  AdoptKind(EParamKind::Bool);
  SetupEnum(name, defaultValue ? 1 : 0, 2, label, group);
  AddValueText(0, "off");
  AddValueText(1, "on");
}

void IParameter::SetupEnum(const char* name, int defaultValue, int count, const char* label,
                           const char* group) {
  AdoptKind(EParamKind::Enum);
  SetupInt(name, defaultValue, 0, count - 1, label, group);
}

void IParameter::SetupInt(const char* name, int defaultValue, int minimum, int maximum,
                          const char* label, const char* group) {
  AdoptKind(EParamKind::Int);
  SetupDouble(name, defaultValue, minimum, maximum, 1, label, group);
}

void IParameter::SetupDouble(const char* name, double defaultValue, double minimum, double maximum,
                             double step, const char* label, const char* group, double shape) {
  AdoptKind(EParamKind::Double);
  CopyText(name_, name);
  CopyText(label_, label);
  CopyText(group_, group);
  value_ = default_ = defaultValue;
  minimum_ = minimum;
  maximum_ = std::max(maximum, minimum + step);
  step_ = step;
  displayPrecision_ = DecimalsOf(step);
  SetCurveShape(shape);
}

void IParameter::AdoptKind(EParamKind kind) {
  if (kind_ == EParamKind::None) kind_ = kind;
}

void IParameter::SetCurveShape(double shape) {
  if (shape != 0) shape_ = shape;
}

void IParameter::AddValueText(int value, const char* text) {
  if (!valueTexts_.ResizeFor<ValueText>(CountValueTexts() + 1)) return;
  ValueText& entry = valueTexts_.As<ValueText>().back();
  entry.value = value;
  CopyText(entry.text, text);
}

int IParameter::GetInt() const { return Truncate(value_); }

void IParameter::SetValue(double value) {
  if (!std::isnan(value)) value_ = std::clamp(value, minimum_, maximum_);
}

void IParameter::ApplyNormalized(double normalized) { value_ = ValueForNormalized(normalized); }

double IParameter::DecibelsToGain() const { return std::exp(value_ * kNepersPerDecibel); }

double IParameter::NormalizeValue(double value) const {
  const double linear = (std::clamp(value, minimum_, maximum_) - minimum_) / (maximum_ - minimum_);
  return std::pow(linear, 1 / shape_);
}

double IParameter::DenormalizeValue(double normalized) const {
  return std::pow(normalized, shape_) * (maximum_ - minimum_) + minimum_;
}

double IParameter::ValueForNormalized(double normalized) const {
  double value = DenormalizeValue(normalized);
  if (IsStepped()) value = std::floor(value / step_ + 0.5) * step_;
  return value < maximum_ ? value : maximum_;
}

void IParameter::GetRange(double& minimum, double& maximum) const {
  minimum = minimum_;
  maximum = maximum_;
}

const char* IParameter::GetUnitLabel() const { return *LookupValueText(GetInt()) ? "" : label_; }

const char* IParameter::LookupValueText(int value) const {
  for (const ValueText& entry : ValueTexts()) {
    if (entry.value == value) return entry.text;
  }
  return "";
}

const char* IParameter::ValueTextAt(int index, int* value) const {
  if (index < 0 || index >= CountValueTexts()) return "";
  const ValueText& entry = ValueTexts()[index];
  if (value) *value = entry.value;
  return entry.text;
}

bool IParameter::FindValueForText(const char* text, int& value) const {
  for (const ValueText& entry : ValueTexts()) {
    if (std::strcmp(entry.text, text) != 0) continue;
    value = entry.value;
    return true;
  }
  return false;
}

void IParameter::FormatForDisplay(double value, bool isNormalized, std::span<char> out,
                                  bool useValueTexts) const {
  if (isNormalized) value = DenormalizeValue(value);
  const char* const valueText = useValueTexts ? LookupValueText(Truncate(value)) : "";
  if (negateDisplay_) value = -value;

  if (*valueText) {
    CopyText(out, valueText);
  } else if (displayPrecision_ > 0) {
    FormatText(out, "%.*f", displayPrecision_, value);
  } else {
    FormatText(out, "%d", Truncate(value));
  }
}
