#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

/// One thing that the host can show, set and automate. Whatever a control stands for, the host sees
/// a control value: the whole range of int32, spread evenly from the minimum to the maximum.
/// [any thread]
class CPluginControl {
 public:
  virtual ~CPluginControl() = default;

  int32_t GetID() const { return id_; }
  /// The first form of the name that fits, or else the last one cut short.
  std::string GetName(size_t maxLength) const;
  bool IsAutomatable() const { return automatable_; }
  /// How many values a user can tell apart.
  virtual int GetStepCount() const = 0;
  virtual std::string FormatValue(int controlValue, size_t maxLength) const = 0;

  int GetDefaultValue() const { return default_; }
  int GetValue() const { return value_.load(std::memory_order_relaxed); }
  void SetValue(int controlValue) { value_.store(controlValue, std::memory_order_relaxed); }

 protected:
  /// `names` lists the forms of the name, longest first, one to a line.
  CPluginControl(int32_t id, std::string_view names, double minimum, double maximum,
                 double defaultValue, bool automatable);

  /// Clamps to the range; not a number gives the minimum.
  int ToControlValue(double value) const;
  double FromControlValue(int controlValue) const;
  double GetSpan() const { return maximum_ - minimum_; }

 private:
  const int32_t id_;
  const std::string names_;
  const double minimum_;
  const double maximum_;
  const bool automatable_;
  const int default_;
  std::atomic<int> value_;
};
