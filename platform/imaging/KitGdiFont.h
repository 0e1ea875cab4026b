#pragma once

#include <windows.h>

#include "platform/imaging/KitCachedFont.h"

/// A font whose letters GDI draws. Texts are in the process's ANSI code page.
class KitGdiFont final : public KitCachedFont {
 public:
  /// Takes the font over.
  explicit KitGdiFont(HFONT font) : font_(font) {}
  ~KitGdiFont() override { DeleteObject(font_); }

  void Render(KitBitmap& dest, const char* text, imaging::Rect& rect, int flags) override;

 private:
  SIZE Measure(const char* text) const;
  imaging::Rect InkBounds(const char* text, const imaging::Rect& rect, int flags) const;

  const HFONT font_;
};
