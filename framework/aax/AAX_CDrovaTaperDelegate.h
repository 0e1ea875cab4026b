/*
 * Maps a normalised position to minimum + position^shape * (maximum - minimum), and back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/aax/AAX_ITaperDelegate.h"

/// The power curve of IParameter, without its rounding to a step.
template <typename T>
class AAX_CDrovaTaperDelegate : public AAX_ITaperDelegate<T> {
 public:
  AAX_CDrovaTaperDelegate(T minimum, T maximum, double shape)
      : minimum_(minimum), maximum_(maximum), shape_(shape) {}

  std::unique_ptr<AAX_ITaperDelegate<T>> Duplicate() const override {
    return std::make_unique<AAX_CDrovaTaperDelegate>(*this);
  }
  T MaximumValue() const override { return maximum_; }
  T MinimumValue() const override { return minimum_; }
  T ConstrainValue(T value) const override { return std::clamp(value, minimum_, maximum_); }

  // From 0 to 100 with shape 2, 0.5 gives 25, and ToNormalizedValue(25) gives 0.5 again.
  T ToRealValue(double normalized) const override {
    return ConstrainValue(minimum_ + std::pow(normalized, shape_) * (maximum_ - minimum_));
  }

  // Needs a maximum above the minimum and a shape other than 0, as both are divided by. Clamping
  // first keeps the base of pow from going negative, which would give NaN for a fractional
  // exponent.
  double ToNormalizedValue(T value) const override {
    return std::pow((ConstrainValue(value) - minimum_) / (maximum_ - minimum_), 1 / shape_);
  }

 private:
  T minimum_;
  T maximum_;
  double shape_;
};
