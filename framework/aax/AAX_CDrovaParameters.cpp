/*
 * Connects the host's render call to the object that renders: InitAlgorithmField stores the
 * object's address in the context, and AlgorithmCallback follows it.
 */
#include "framework/aax/AAX_CDrovaParameters.h"

AAXResult AAX_CDrovaParameters::InitAlgorithmField(int32_t field, void* data, int32_t size) {
  if (field != AAXRenderContext::kEffect || !data || size < static_cast<int32_t>(sizeof(void*))) {
    return AAX_CEffectParameters::InitAlgorithmField(field, data, size);
  }
  *static_cast<AAX_CDrovaParameters**>(data) = this;
  return kAAXSuccess;
}

// Each slot from `begin` up to, but not including, `end` points to one context. A context without
// an object is skipped.
void AlgorithmCallback(void* const* begin, void* const* end) {
  for (void* const* slot = begin; slot < end; ++slot) {
    const auto& context = *static_cast<const AAXRenderContext*>(*slot);
    if (context.effect && *context.effect) (*context.effect)->RenderBlock(context);
  }
}
