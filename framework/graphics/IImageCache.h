#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/IMutex.h"
#include "platform/imaging/KitBitmap.h"

/// One image of the cache, with the resource that it was loaded from.
struct IImageCacheEntry {
  int32_t resourceId;
  std::unique_ptr<KitBitmap> image;
};

/// Owns the images of all the module's instances, until it is unloaded. [any thread]
class IImageCache {
 public:
  /// The identifier of an image that is no resource.
  static constexpr int kNoResource = -1;

  /// Answers the stored image.
  KitBitmap* Add(std::unique_ptr<KitBitmap> image, int resourceId);
  KitBitmap* Find(int resourceId) const;
  bool Holds(const KitBitmap* image) const;
  /// Deletes the image, if it is in the cache.
  void Remove(const KitBitmap* image);

  /// Each operation takes it. Hold it from a failed search to the Add, so that two threads do not
  /// both load an image.
  IMutex& GetLock() const { return lock_; }

 private:
  mutable IMutex lock_;
  std::vector<IImageCacheEntry> entries_;
};

extern IImageCache sImageCache;
