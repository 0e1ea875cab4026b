#pragma once

#include <cstdint>

#include "effects/FxEventList.h"

/// Records where a signal rises above a threshold, and where it falls back to it or below.
class FxCrossingDetector {
 public:
  explicit FxCrossingDetector(double threshold = 0.0) : threshold_(threshold) {}

  /// Takes effect when the signal next changes.
  void SetThreshold(double threshold) { threshold_ = threshold; }
  void Process(const double* in, FxEventList& events, int32_t count);

 private:
  double previous_ = 0.0;
  double threshold_;
  bool above_ = false;
};
