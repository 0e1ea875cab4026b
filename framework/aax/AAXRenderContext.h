/*
 * Fixes the layout of the context that the render procedure receives: nine pointers, and the
 * numbers under which the same fields are described to the host. A field's number times the
 * pointer size is its offset, so members, numbers and DescribeAlgorithm must change together.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/aax/AAXHostInterfaces.h"

class AAX_CDrovaParameters;

/// What the host fills in for each instance and block: one pointer for each described field.
struct AAXRenderContext {
  /// The fields' numbers.
  static constexpr int32_t kInputs = 0;
  static constexpr int32_t kOutputs = 1;
  static constexpr int32_t kFrames = 2;
  // Number 3 is skipped: that place belongs to `unused`, which keeps the later pointers at their
  // offsets.
  static constexpr int32_t kInputNode = 4;
  static constexpr int32_t kGlobalNode = 5;
  static constexpr int32_t kTransportNode = 6;
  static constexpr int32_t kEffect = 7;
  static constexpr int32_t kMeters = 8;

  float** inputs;
  float** outputs;
  const int32_t* frames;
  void* unused;
  // A node only if the component switched it on; otherwise the place holds private data. The same
  // goes for transportNode.
  AAX_IMidiNode* inputNode;
  void* globalNode;
  AAX_IMidiNode* transportNode;
  /// Private data, written by AAX_CDrovaParameters::InitAlgorithmField.
  AAX_CDrovaParameters* const* effect;
  void* meters;
};
// With 8-byte pointers, `frames` must lie at 16 and `effect` at 56.
static_assert(offsetof(AAXRenderContext, frames) == AAXRenderContext::kFrames * sizeof(void*));
static_assert(offsetof(AAXRenderContext, inputNode) ==
              AAXRenderContext::kInputNode * sizeof(void*));
static_assert(offsetof(AAXRenderContext, transportNode) ==
              AAXRenderContext::kTransportNode * sizeof(void*));
static_assert(offsetof(AAXRenderContext, effect) == AAXRenderContext::kEffect * sizeof(void*));
static_assert(sizeof(AAXRenderContext) == 9 * sizeof(void*));
