#pragma once

#include "framework/graphics/IBlend.h"
#include "framework/graphics/IBox.h"
#include "platform/imaging/Blend.h"
#include "platform/imaging/Rect.h"

// The editor's records as the imaging kit takes them.

constexpr imaging::Rect ToKit(const IBox& box) {
  return {box.left, box.top, box.Width(), box.Height()};
}

constexpr imaging::Blend ToKit(const IBlend& blend) {
  switch (blend.kind) {
    case EBlendKind::Opaque:
      return {blend.weight, imaging::kModeCopy};
    case EBlendKind::Add:
      return {blend.weight, imaging::kModeAdd | imaging::kModeSourceAlpha};
    case EBlendKind::Dodge:
      return {blend.weight, imaging::kModeDodge | imaging::kModeSourceAlpha};
    default:
      return {blend.weight, imaging::kModeCopy | imaging::kModeSourceAlpha};
  }
}
