/*
 * Keeps the pixels in an ordinary vector, zeroed on each Resize, and has no device context to
 * offer.
 */
#include <vector>

#include "platform/imaging/KitSysBitmap.h"

struct KitSysBitmap::Storage {
  std::vector<uint32_t> pixels;
};

KitSysBitmap::KitSysBitmap(int width, int height) : storage_(std::make_unique<Storage>()) {
  Resize(width, height);
}

KitSysBitmap::~KitSysBitmap() = default;

void KitSysBitmap::Resize(int width, int height) {
  // An invalid size leaves an empty bitmap of 0 by 0.
  if (!IsValidSize(width, height)) width = height = 0;
  storage_->pixels.assign(static_cast<size_t>(width) * height, 0);
  SetMemory(storage_->pixels.data(), width, height, width);
}

void* KitSysBitmap::GetDeviceContext() const { return nullptr; }
