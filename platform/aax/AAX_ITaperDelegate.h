#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

/// The curve between a parameter's real values and the host's normalised 0..1.
template <typename T>
class AAX_ITaperDelegate {
 public:
  virtual ~AAX_ITaperDelegate() = default;

  virtual std::unique_ptr<AAX_ITaperDelegate> Duplicate() const = 0;
  virtual T MaximumValue() const = 0;
  virtual T MinimumValue() const = 0;
  virtual T ConstrainValue(T value) const = 0;
  virtual T ToRealValue(double normalized) const = 0;
  virtual double ToNormalizedValue(T value) const = 0;
};

/// A straight line, whose real values are rounded to a number of decimals.
template <typename T, int kDecimals>
class AAX_CLinearTaperDelegate : public AAX_ITaperDelegate<T> {
 public:
  AAX_CLinearTaperDelegate(T minimum, T maximum) : minimum_(minimum), maximum_(maximum) {}

  std::unique_ptr<AAX_ITaperDelegate<T>> Duplicate() const override {
    return std::make_unique<AAX_CLinearTaperDelegate>(*this);
  }
  T MaximumValue() const override { return maximum_; }
  T MinimumValue() const override { return minimum_; }
  T ConstrainValue(T value) const override { return std::clamp(value, minimum_, maximum_); }

  T ToRealValue(double normalized) const override {
    const double scale = std::pow(10.0, kDecimals);
    const double value = minimum_ + std::clamp(normalized, 0.0, 1.0) * Span();
    return static_cast<T>(std::floor(value * scale + 0.5) / scale);
  }

  double ToNormalizedValue(T value) const override {
    return Span() > 0 ? (static_cast<double>(ConstrainValue(value)) - minimum_) / Span() : 0;
  }

 private:
  double Span() const { return static_cast<double>(maximum_) - minimum_; }

  T minimum_;
  T maximum_;
};

/// A switch, which is on from the middle of its travel.
template <typename T>
class AAX_CBinaryTaperDelegate : public AAX_CLinearTaperDelegate<T, 0> {
 public:
  AAX_CBinaryTaperDelegate() : AAX_CLinearTaperDelegate<T, 0>(false, true) {}
};
