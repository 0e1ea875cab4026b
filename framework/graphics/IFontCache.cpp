/*
 * Keeps fonts in a plain list that is searched from the front, under one lock. Font pointers stay
 * valid while the list grows, because growth moves the owning pointers and not the fonts.
 */
#include "framework/graphics/IFontCache.h"

#include <cstring>

#include "framework/Text.h"

IFontCache sFontCache;

KitCachedFont* IFontCache::Add(std::unique_ptr<KitCachedFont> font, const ITextStyle& style) {
  const IMutexGuard guard(lock_);
  entries_.push_back({style.size, style.orientation, style.style, "", std::move(font)});
  CopyText(entries_.back().face, style.face);
  // The argument was moved from above, so the address must come from the entry.
  return entries_.back().font.get();
}

KitCachedFont* IFontCache::Find(const ITextStyle& style) const {
  const IMutexGuard guard(lock_);
  for (const IFontCacheEntry& entry : entries_) {
    if (entry.size == style.size && entry.orientation == style.orientation &&
        entry.style == style.style && std::strcmp(entry.face, style.face) == 0) {
      return entry.font.get();
    }
  }
  return nullptr;
}
