#pragma once

#include "framework/aax/AAXRenderContext.h"
#include "platform/aax/AAX_CEffectParameters.h"

/// An effect-parameters object that also renders: it leaves its address in the render context,
/// where the render procedure finds it.
class AAX_CDrovaParameters : public AAX_CEffectParameters {
 public:
  AAXResult InitAlgorithmField(int32_t field, void* data, int32_t size) override;
  /// [audio thread]
  virtual void RenderBlock(const AAXRenderContext& /*context*/) {}
};

/// The render procedure of every component. [audio thread]
void AlgorithmCallback(void* const* begin, void* const* end);
