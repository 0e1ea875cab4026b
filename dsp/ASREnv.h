#pragma once

#include "dsp/EnvBase.h"

namespace tkDSP {

/// The timing of an attack-sustain-release envelope whose stages are straight lines.
class ASREnvL : public EnvBase {
 public:
  ASREnvL();

  void SetStageTime(EEnvStage stage, double milliseconds) override;
};

/// An envelope with a straight attack and an exponential release, which falls by 60 dB in its time.
class ASREnvE : public ASREnvL {
 public:
  void SetStageTime(EEnvStage stage, double milliseconds) override;

  /// One sample.
  double Process();

 private:
  double Advance();
};

}  // namespace tkDSP
