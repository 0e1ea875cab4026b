#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/IMutex.h"
#include "framework/graphics/ITextStyle.h"
#include "platform/imaging/KitCachedFont.h"

/// One font of the cache, with the parts of the style that it was made for.
struct IFontCacheEntry {
  int32_t size;
  int32_t orientation;
  EFontStyle style;
  char face[ITextStyle::kFaceSize];
  std::unique_ptr<KitCachedFont> font;
};

/// Owns the fonts of all the module's instances, until it is unloaded. Styles that agree in size,
/// orientation, style and face share a font, whatever their quality. [any thread]
class IFontCache {
 public:
  /// Answers the stored font.
  KitCachedFont* Add(std::unique_ptr<KitCachedFont> font, const ITextStyle& style);
  KitCachedFont* Find(const ITextStyle& style) const;

  /// Each operation takes it. Hold it from a failed search to the Add.
  IMutex& GetLock() const { return lock_; }

 private:
  mutable IMutex lock_;
  std::vector<IFontCacheEntry> entries_;
};

extern IFontCache sFontCache;
