#pragma once

#include <cstdint>

#include "platform/imaging/Blend.h"

namespace imaging {

/// The pixel arithmetic behind every drawing operation.
///
/// Where the source's alpha acts as its opacity, the destination's alpha grows by that opacity, so
/// an opaque destination stays opaque. Elsewhere alpha is a channel like the others.
class Blender {
 public:
  /// Opacities and coverages run from 0 to this.
  static constexpr uint32_t kFull = 255;

  explicit Blender(const Blend& blend);

  /// `coverage` is the share of the pixel that the shape covers.
  void Apply(uint32_t& dest, uint32_t source, uint32_t coverage = kFull) const;
  /// The rows must not overlap.
  void ApplyRow(uint32_t* dest, const uint32_t* source, int count) const;
  void FillRow(uint32_t* dest, uint32_t colour, int count) const;

  /// Clamps a share to 0..1, and takes NaN as 0.
  static uint32_t ToCoverage(double share);

 private:
  bool Replaces() const { return operation_ == kModeCopy && weight_ == kFull; }

  int operation_;
  bool usesSourceAlpha_;
  uint32_t weight_;
};

}  // namespace imaging
