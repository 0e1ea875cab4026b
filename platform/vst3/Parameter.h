#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vst3/IEditController.h"

namespace vst3 {

/// What a host is told about a parameter, with its conversions. It holds no value: that stays with
/// the plug-in. In this plain form, plain and normalised values are the same.
class Parameter {
 public:
  explicit Parameter(const ParameterInfo& info) : info_(info) {}
  virtual ~Parameter() = default;

  const ParameterInfo& Info() const { return info_; }

  virtual double ToPlain(double normalized) const { return normalized; }
  virtual double ToNormalized(double plain) const;
  /// The normalised value that a text stands for. Here it is a plain number; whatever follows the
  /// number, such as a unit, is ignored.
  virtual std::optional<double> FromText(const std::string& text) const;

 protected:
  static std::optional<double> ParseNumber(const std::string& text);

  ParameterInfo info_;
};

/// A continuous parameter whose plain value is `normalized` ^ `shape` of the way through its range.
class RangeParameter : public Parameter {
 public:
  struct Range {
    double minimum;
    double maximum;
    double defaultValue;
    double shape;
  };

  /// The step count and the default of `info` follow from `range`.
  RangeParameter(const ParameterInfo& info, const Range& range);

  double ToPlain(double normalized) const override;
  double ToNormalized(double plain) const override;

 private:
  Range range_;
};

/// A choice among named entries. Its plain value is the entry's index.
class StringListParameter : public Parameter {
 public:
  /// The step count of `info` follows from `entries`.
  StringListParameter(const ParameterInfo& info, std::vector<std::string> entries);

  double ToPlain(double normalized) const override;
  double ToNormalized(double plain) const override;
  std::optional<double> FromText(const std::string& text) const override;

 private:
  std::vector<std::string> entries_;
};

}  // namespace vst3
