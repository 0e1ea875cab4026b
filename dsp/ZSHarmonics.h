#pragma once

#include <array>

#include "dsp/Run.h"
#include "dsp/ZSSmoother.h"

/// Adds harmonics 2 to 6 to full-scale sines. The nth Chebyshev polynomial turns a sine into its
/// nth harmonic; their weighted sum is one polynomial, worked out once per run for all partials.
class ZSHarmonics {
 public:
  /// `index` 0..4 stands for harmonics 2 to 6. The level is smoothed.
  void SetLevel(int index, double level) { levels_[index] = level; }

  /// Moves on to the next run. The levels glide whether or not they are heard.
  void Advance(size_t frameCount);
  /// Needed once in each run in which Apply is used.
  void Prepare(size_t frameCount);
  void Apply(tkDSP::Output sine) const;

 private:
  static constexpr int kCount = 5;
  static constexpr int kDegree = kCount + 1;

  std::array<double, kCount> levels_{1.0};
  std::array<ZSSmoother, kCount> smoothers_;
  std::array<ZSSmoother::Curve, kCount> curves_;
  /// By power, then by frame.
  alignas(16) std::array<std::array<double, tkDSP::kMaxRunLength>, kDegree + 1> coefficients_{};
};
