#pragma once

#include <vector>

/// The amplitude profile as the visualiser draws it: a height for each pixel column.
class ZSProfileCurve {
 public:
  ZSProfileCurve(int width, int peakHeight);

  /// `offset` moves the peak from the middle, by half-widths. `shape` goes from a bell at 0 to a
  /// raised cosine at 1. Does nothing when neither has changed.
  void Update(float offset, float shape);
  /// In pixels.
  float HeightAt(int column) const { return heights_[column]; }

 private:
  /// No real offset or shape, so that the first update always runs.
  static constexpr float kUnset = -2.0F;

  std::vector<float> heights_;
  float peakHeight_;
  float offset_ = kUnset;
  float shape_ = kUnset;
};
