/*
 * Keeps the images in a list that is searched from the front under one lock. Entries own their
 * images by pointer, so an answered address survives growth of the list and ends with Remove.
 */
#include "framework/graphics/IImageCache.h"

#include <algorithm>

IImageCache sImageCache;

KitBitmap* IImageCache::Add(std::unique_ptr<KitBitmap> image, int resourceId) {
  const IMutexGuard guard(lock_);
  // Duplicates are not looked for; Find answers the earliest entry with the identifier.
  entries_.push_back({resourceId, std::move(image)});
  return entries_.back().image.get();
}

KitBitmap* IImageCache::Find(int resourceId) const {
  const IMutexGuard guard(lock_);
  for (const IImageCacheEntry& entry : entries_) {
    if (entry.resourceId == resourceId) return entry.image.get();
  }
  return nullptr;
}

bool IImageCache::Holds(const KitBitmap* image) const {
  const IMutexGuard guard(lock_);
  return std::ranges::any_of(
      entries_, [image](const IImageCacheEntry& entry) { return entry.image.get() == image; });
}

void IImageCache::Remove(const KitBitmap* image) {
  const IMutexGuard guard(lock_);
  std::erase_if(entries_,
                [image](const IImageCacheEntry& entry) { return entry.image.get() == image; });
}
