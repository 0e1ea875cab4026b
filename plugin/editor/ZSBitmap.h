#pragma once

#include "framework/graphics/IBitmapControl.h"
#include "plugin/editor/ZSWithHelp.h"

/// A meter or a lamp with a help text. Only the plug-in changes what it shows.
class ZSBitmap : public ZSWithHelp<IBitmapControl> {
 public:
  ZSBitmap(DrovaBase* plug, int x, int y, const IBitmapRef& bitmap, ZSHelpPanel* helpPanel,
           const char* helpText)
      : ZSWithHelp(helpPanel, helpText, plug, x, y, kNoParameter, bitmap) {}

  void HandleWheel(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/, int /*notches*/) override {}
};
