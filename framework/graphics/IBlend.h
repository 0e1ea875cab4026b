#pragma once

#include <cstdint>

/// All but Opaque take the source's alpha into account.
enum class EBlendKind : int32_t { SourceAlpha, Opaque, Add, Dodge };

/// How a drawing operation combines with what is already in the back buffer.
struct IBlend {
  EBlendKind kind = EBlendKind::SourceAlpha;
  /// The opacity, from 0 to 1.
  float weight = 1.0F;
};
