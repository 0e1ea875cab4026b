#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/IGrowBuf.h"
#include "framework/Relaxed.h"

enum class EParamKind : int32_t { None, Bool, Int, Enum, Double };

/// Makes a normalised value from a host or a file safe to apply: clamped to 0..1, and nothing when
/// it is not a number.
std::optional<double> ClampNormalized(double normalized);

/// One parameter: its real value, the curve between that and the normalised 0..1 of editor and
/// hosts, and its texts. It is set up once, before other threads see it. After that only the value
/// changes, under the plug-in lock; any thread may read.
class IParameter {
 public:
  /// Of names, labels, groups and value texts, with the terminator. Longer ones are cut.
  static constexpr int kTextSize = 32;

  void SetupBool(const char* name, bool defaultValue, const char* label = "",
                 const char* group = "");
  void SetupEnum(const char* name, int defaultValue, int count, const char* label = "",
                 const char* group = "");
  void SetupInt(const char* name, int defaultValue, int minimum, int maximum,
                const char* label = "", const char* group = "");
  void SetupDouble(const char* name, double defaultValue, double minimum, double maximum,
                   double step, const char* label = "", const char* group = "", double shape = 1);
  /// Above 1 gives more of a control's travel to small values. 0 is ignored.
  void SetCurveShape(double shape);
  void AddValueText(int value, const char* text);
  void SetNegateDisplay(bool negate) { negateDisplay_ = negate; }
  void SetAutomatable(bool automatable) { automatable_ = automatable; }

  double GetValue() const { return value_; }
  /// The value, truncated.
  int GetInt() const;
  /// Clamps to the range, without rounding to the step. Not a number: the value stays.
  void SetValue(double value);
  /// Rounds to the step unless the kind is Double. The caller keeps `normalized` from below 0.
  void ApplyNormalized(double normalized);
  double CurrentNormalized() const { return NormalizeValue(value_); }
  /// The value, read as decibels, as a linear factor.
  double DecibelsToGain() const;

  double NormalizeValue(double value) const;
  /// The plain inverse of NormalizeValue: neither rounded nor capped.
  double DenormalizeValue(double normalized) const;
  /// The value that ApplyNormalized would store.
  double ValueForNormalized(double normalized) const;

  EParamKind GetKind() const { return kind_; }
  bool IsStepped() const { return kind_ != EParamKind::Double; }
  void GetRange(double& minimum, double& maximum) const;
  double GetMinimum() const { return minimum_; }
  double GetMaximum() const { return maximum_; }
  double GetStep() const { return step_; }
  double GetShape() const { return shape_; }
  double GetDefault() const { return default_; }
  int GetDisplayPrecision() const { return displayPrecision_; }
  bool IsDisplayNegated() const { return negateDisplay_; }
  bool IsAutomatable() const { return automatable_; }

  const char* GetName() const { return name_; }
  const char* GetLabel() const { return label_; }
  /// The label, or "" while the value is shown as a value text.
  const char* GetUnitLabel() const;
  const char* GetGroupName() const { return group_; }

  int CountValueTexts() const { return static_cast<int>(ValueTexts().size()); }
  /// "" when the value has none.
  const char* LookupValueText(int value) const;
  /// "" outside the list.
  const char* ValueTextAt(int index, int* value = nullptr) const;
  bool FindValueForText(const char* text, int& value) const;
  /// Truncates where it needs a whole number, unlike ApplyNormalized.
  void FormatForDisplay(double value, bool isNormalized, std::span<char> out,
                        bool useValueTexts = true) const;

 private:
  struct ValueText {
    int32_t value;
    char text[kTextSize];
  };

  std::span<const ValueText> ValueTexts() const { return valueTexts_.As<ValueText>(); }
  void AdoptKind(EParamKind kind);

  EParamKind kind_ = EParamKind::None;
  Relaxed<double> value_;
  double minimum_ = 0;
  double maximum_ = 1;
  double step_ = 1;
  double shape_ = 1;
  double default_ = 0;
  int displayPrecision_ = 0;
  char name_[kTextSize] = "";
  char label_[kTextSize] = "";
  char group_[kTextSize] = "";
  bool negateDisplay_ = false;
  bool automatable_ = true;
  IGrowBuf valueTexts_;
};
