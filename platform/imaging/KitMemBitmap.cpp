#include "platform/imaging/KitMemBitmap.h"

#include <algorithm>

KitMemBitmap::KitMemBitmap(int width, int height, int rowAlignment)
    : rowAlignment_(std::clamp(rowAlignment, 1, kMaxSide)) {
  Resize(width, height);
}

void KitMemBitmap::Resize(int width, int height) {
  if (!IsValidSize(width, height)) width = height = 0;
  const int rowSpan = (width + rowAlignment_ - 1) / rowAlignment_ * rowAlignment_;
  memory_.assign(static_cast<size_t>(rowSpan) * height, 0);
  SetMemory(memory_.data(), width, height, rowSpan);
}
