#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

/// Turns a parameter's real values into the texts that the host shows, and back.
template <typename T>
class AAX_IDisplayDelegate {
 public:
  virtual ~AAX_IDisplayDelegate() = default;

  virtual std::unique_ptr<AAX_IDisplayDelegate> Duplicate() const = 0;
  virtual std::string ToText(T value) const = 0;
  virtual std::optional<T> ToValue(const std::string& text) const = 0;
};

/// Shows a number with a fixed count of decimals, followed by a count of blanks.
template <typename T, int kDecimals, int kBlanks>
class AAX_CNumberDisplayDelegate : public AAX_IDisplayDelegate<T> {
 public:
  std::unique_ptr<AAX_IDisplayDelegate<T>> Duplicate() const override {
    return std::make_unique<AAX_CNumberDisplayDelegate>();
  }

  std::string ToText(T value) const override {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", kDecimals, static_cast<double>(value));
    return std::string(text).append(kBlanks, ' ');
  }

  /// Ignores whatever follows the number.
  std::optional<T> ToValue(const std::string& text) const override {
    using Limits = std::numeric_limits<T>;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || std::isnan(value)) return std::nullopt;
    return static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
  }
};

/// Puts a unit behind the texts of another delegate. Typing the unit is optional.
template <typename T>
class AAX_CUnitDisplayDelegateDecorator : public AAX_IDisplayDelegate<T> {
 public:
  AAX_CUnitDisplayDelegateDecorator(const AAX_IDisplayDelegate<T>& inner, std::string unit)
      : inner_(inner.Duplicate()), unit_(std::move(unit)) {}

  std::unique_ptr<AAX_IDisplayDelegate<T>> Duplicate() const override {
    return std::make_unique<AAX_CUnitDisplayDelegateDecorator>(*inner_, unit_);
  }
  std::string ToText(T value) const override { return inner_->ToText(value) + unit_; }
  std::optional<T> ToValue(const std::string& text) const override {
    return inner_->ToValue(text.ends_with(unit_) ? text.substr(0, text.size() - unit_.size())
                                                 : text);
  }

 private:
  std::unique_ptr<AAX_IDisplayDelegate<T>> inner_;
  std::string unit_;
};

/// Shows each value by its name, and one without a name as "".
template <typename T>
class AAX_CStringDisplayDelegate : public AAX_IDisplayDelegate<T> {
 public:
  explicit AAX_CStringDisplayDelegate(std::map<T, std::string> texts) : texts_(std::move(texts)) {}

  std::unique_ptr<AAX_IDisplayDelegate<T>> Duplicate() const override {
    return std::make_unique<AAX_CStringDisplayDelegate>(texts_);
  }

  std::string ToText(T value) const override {
    const auto entry = texts_.find(value);
    return entry != texts_.end() ? entry->second : "";
  }

  std::optional<T> ToValue(const std::string& text) const override {
    for (const auto& [value, name] : texts_) {
      if (name == text) return value;
    }
    return std::nullopt;
  }

 private:
  std::map<T, std::string> texts_;
};

/// Names the two positions of a switch.
template <typename T>
class AAX_CBinaryDisplayDelegate : public AAX_CStringDisplayDelegate<T> {
 public:
  AAX_CBinaryDisplayDelegate(const char* falseText, const char* trueText)
      : AAX_CStringDisplayDelegate<T>({{false, falseText}, {true, trueText}}) {}
};
