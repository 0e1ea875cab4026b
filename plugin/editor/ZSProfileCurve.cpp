/*
 * Works out a table of pixel heights from a periodic profile, blended between two shapes, and
 * keeps it until the offset or shape changes.
 */
#include "plugin/editor/ZSProfileCurve.h"

#include <algorithm>
#include <cmath>

#include "dsp/ZSTables.h"

namespace {

constexpr float kTurn = 6.2831855F;
// Negated so that the exponent is 0 at the peak and falls away from it.
constexpr auto kBellSteepness = static_cast<float>(-ZSTables::kBellSteepness);

/// `position` is the distance from the peak, in widths.
float LevelAt(float position, float shape) {
  // At position 0 the cosine is 1 and both shapes give 1; half a width away it is -1 and the
  // raised cosine reaches 0.
  const auto cosine = static_cast<float>(std::cos(double{position * kTurn}));
  const auto bell = static_cast<float>(std::exp(double{(1 - cosine) * kBellSteepness}));
  return bell * (1 - shape) + (cosine * 5 / 10 + 0.5F) * shape;
}

}  // namespace

ZSProfileCurve::ZSProfileCurve(int width, int peakHeight)
    : heights_(width), peakHeight_(static_cast<float>(peakHeight)) {}

void ZSProfileCurve::Update(float offset, float shape) {
  if (offset == offset_ && shape == shape_) return;
  offset_ = offset;
  shape_ = shape;

  // The columns that the shift would bring round from the other edge stay at 0.
  const auto columns = static_cast<int>(heights_.size());
  const auto width = static_cast<float>(columns);
  // With 200 columns and an offset of 0.5 the shift is 50: columns 0 to 49 stay empty and the peak
  // lands on column 150. An offset of -0.5 empties columns 150 to 199 instead.
  const int shift = static_cast<int>(width * offset) / 2;
  std::fill(heights_.begin(), heights_.end(), 0.0F);
  for (int i = std::max(shift, 0); i < columns + std::min(shift, 0); ++i) {
    const float position = (static_cast<float>(i) - width * 0.5F) / width - offset * 0.5F;
    heights_[i] = LevelAt(position, shape) * peakHeight_;
  }
}
