#pragma once

#include <cstdint>
#include <vector>

#include "platform/imaging/KitBitmap.h"

/// A bitmap on the heap.
class KitMemBitmap final : public KitBitmap {
 public:
  /// The row span is a multiple of `rowAlignment` pixels.
  explicit KitMemBitmap(int width = 0, int height = 0, int rowAlignment = 4);

  void Resize(int width, int height) override;

 private:
  const int rowAlignment_;
  std::vector<uint32_t> memory_;
};
