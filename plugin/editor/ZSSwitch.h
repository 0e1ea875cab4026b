/*
 * Adds help to the framework's switch control through ZSWithHelp, which takes the help arguments
 * first and then the switch's own.
 */
#pragma once

#include "framework/graphics/ISwitchControl.h"
#include "plugin/editor/ZSWithHelp.h"

/// A tick box with a help text.
class ZSSwitch : public ZSWithHelp<ISwitchControl> {
 public:
  ZSSwitch(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
           ZSHelpPanel* helpPanel, const char* helpText)
      : ZSWithHelp(helpPanel, helpText, plug, x, y, paramIndex, bitmap) {}
};
