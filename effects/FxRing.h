#pragma once

#include <cstdint>
#include <vector>

/// A circle of samples: a delay line's memory, or one cycle of a wave. Its size is a power of two,
/// so that one mask brings any index inside. Positions count entries and are never negative.
class FxRing {
 public:
  /// Holds at least `minimumSize` zeros.
  explicit FxRing(uint32_t minimumSize);

  /// One cycle of `shape`, whose argument runs from 0 to 1.
  static FxRing Tabulate(uint32_t minimumSize, double (*shape)(double));

  void Clear();
  double GetLength() const { return static_cast<double>(samples_.size()); }
  uint32_t Mask(uint32_t index) const { return index & mask_; }
  double& operator[](uint32_t index) { return samples_[Mask(index)]; }
  double operator[](uint32_t index) const { return samples_[Mask(index)]; }

  double ReadWhole(double position) const { return (*this)[static_cast<uint32_t>(position)]; }
  double ReadLinear(double position) const;
  /// Four-point Hermite interpolation: it looks one entry back and two ahead.
  double ReadCubic(double position) const;

 private:
  std::vector<double> samples_;
  uint32_t mask_;
};
