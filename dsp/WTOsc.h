#pragma once

#include "dsp/SyncableObject.h"
#include "dsp/WTOscBase.h"

namespace tkDSP {

/// The plain table oscillator, at full scale.
class WTOsc final : public WTOscBase, public SyncableObject {
 public:
  using WTOscBase::WTOscBase;

  void Process(Output out) { ReadWave(out); }
};

}  // namespace tkDSP
