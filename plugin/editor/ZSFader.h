#pragma once

#include "framework/graphics/IFaderControl.h"
#include "plugin/editor/ZSWithHelp.h"

/// A vertical fader with a help text. A click anywhere on its track moves the handle there.
class ZSFader : public ZSWithHelp<IFaderControl> {
 public:
  ZSFader(DrovaBase* plug, int x, int y, int length, int paramIndex, const IBitmapRef& handle,
          ZSHelpPanel* helpPanel, const char* helpText)
      : ZSWithHelp(helpPanel, helpText, plug, x, y, length, paramIndex, handle) {}
};
