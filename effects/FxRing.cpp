/*
 * Builds the ring and reads it between entries. Both interpolations go through the masked access,
 * so the neighbours they need wrap round at either end.
 */
#include "effects/FxRing.h"

#include <algorithm>
#include <bit>

FxRing::FxRing(uint32_t minimumSize)
    : samples_(std::bit_ceil(minimumSize)), mask_(std::bit_ceil(minimumSize) - 1) {}

FxRing FxRing::Tabulate(uint32_t minimumSize, double (*shape)(double)) {
  FxRing table(minimumSize);
  // Dividing by the length leaves out the cycle's end, which is entry 0 again: 4 entries take 0,
  // 0.25, 0.5 and 0.75.
  for (uint32_t i = 0; i <= table.mask_; ++i) table[i] = shape(i / table.GetLength());
  return table;
}

void FxRing::Clear() { std::fill(samples_.begin(), samples_.end(), 0.0); }

double FxRing::ReadLinear(double position) const {
  const auto index = static_cast<uint32_t>(position);
  const double here = (*this)[index];
  return here + ((*this)[index + 1] - here) * (position - index);
}

double FxRing::ReadCubic(double position) const {
  const auto index = static_cast<uint32_t>(position);
  const double fraction = position - index;
  const double here = (*this)[index];
  const double next = (*this)[index + 1];
  // At index 0, `index - 1` wraps to the largest uint32_t, which the mask turns into the last
  // entry.
  const double slopeHere = 0.5 * (next - (*this)[index - 1]);
  const double slopeNext = 0.5 * ((*this)[index + 2] - here);
  const double drop = here - next;
  const double bend = slopeHere + drop;
  const double cubic = bend + drop + slopeNext;
  return ((cubic * fraction - (bend + cubic)) * fraction + slopeHere) * fraction + here;
}
