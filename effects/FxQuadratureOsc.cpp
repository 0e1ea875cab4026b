/*
 * Reads both outputs before advancing, so that they belong to the same instant.
 */
#include "effects/FxQuadratureOsc.h"

void FxQuadratureOsc::Next(std::span<double, 2> out) {
  out[0] = Read();
  out[1] = Read(offset_);
  Advance();
}
