#pragma once

#include <cstdint>

/// A first-order high-pass that takes the offset out of a signal.
class FxDcBlocker {
 public:
  explicit FxDcBlocker(double sampleRate, double cornerHertz = 5.0);

  double Tick(double in);
  void Process(const double* in, double* out, int32_t count);

 private:
  double x1_ = 0.0;
  double y1_ = 0.0;
  double coefficient_;
};
