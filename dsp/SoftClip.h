#pragma once

#include "dsp/Run.h"

namespace tkDSP {

/// Replaces each sample by its hyperbolic tangent, to within 1e-11.
void SoftClip(Output samples);

}  // namespace tkDSP
