/*
 * Samples one cycle of a sine and of two profiles that peak in the middle.
 */
#include "dsp/ZSTables.h"

#include <cmath>

#include "dsp/DspMath.h"

ZSTables::ZSTables() {
  for (int i = 0; i < kSize; ++i) {
    const double cycles = static_cast<double>(i) / kSize;
    // Runs from -1 at the start through 0 at a quarter to 1 in the middle, where the bell's
    // exponent is therefore 0.
    const double cosineFromMiddle = std::cos((cycles - 0.5) * tkDSP::kTwoPi);
    sine[i] = std::sin(cycles * tkDSP::kTwoPi);
    raisedCosine[i] = cosineFromMiddle * 0.5 + 0.5;
    bell[i] = std::exp((1.0 - cosineFromMiddle) * -kBellSteepness);
  }
  sine[kSize] = sine[0];
  raisedCosine[kSize] = raisedCosine[kSize - 1];
  bell[kSize] = bell[kSize - 1];
}
