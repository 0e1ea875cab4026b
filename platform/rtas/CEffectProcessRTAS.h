#pragma once

#include "platform/rtas/CEffectProcess.h"

/// An effect process that the host's audio engine renders in real time.
class CEffectProcessRTAS : public virtual CEffectProcess {
 public:
  /// Refuses a block with counts that no stem format has. [audio thread]
  int Render(const HostBlock& block) final;

 protected:
  /// The longest block that the host means to render; 32 when it does not say.
  static int GetMaximumQuantum();

  /// `inputs` has the main inputs and then the side chain, which is null when it is not connected.
  /// [audio thread]
  virtual void RenderBlock(float** inputs, float** outputs, int frames) = 0;
};
