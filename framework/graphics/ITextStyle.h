#pragma once

#include <cstdint>

#include "framework/graphics/IArgb.h"

class KitCachedFont;

enum class EFontStyle : int32_t { Normal, Bold, Italic };
enum class ETextAlign : int32_t { Near, Centre, Far };
enum class EFontQuality : int32_t { Default, NotAntiAliased, AntiAliased, ClearType };

/// How a control's text and its text-entry box look.
struct ITextStyle {
  static constexpr int kFaceSize = 32;
  static constexpr IArgb DefaultColour = IArgb::Black;
  static constexpr IArgb DefaultEntryBackground = IArgb::White;
  static constexpr IArgb DefaultEntryText = IArgb::Black;

  char face[kFaceSize] = "Verdana";
  /// The font's height in pixels.
  int32_t size = 12;
  IArgb colour = DefaultColour;
  IArgb entryBackground = DefaultEntryBackground;
  IArgb entryText = DefaultEntryText;
  EFontStyle style = EFontStyle::Normal;
  ETextAlign align = ETextAlign::Centre;
  /// In degrees.
  int32_t orientation = 0;
  EFontQuality quality = EFontQuality::Default;
  /// Filled by the first text drawn in this style, and owned by the font cache. Whoever changes
  /// the face, size, style or orientation after that clears it.
  KitCachedFont* cachedFont = nullptr;
};
