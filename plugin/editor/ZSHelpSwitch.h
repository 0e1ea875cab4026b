#pragma once

#include "framework/graphics/IBitmapControl.h"

class ZSAboutSwitch;
class ZSHelpPanel;

/// Turns help on and off: the help panel and the banner take each other's place.
class ZSHelpSwitch : public IBitmapControl {
 public:
  ZSHelpSwitch(DrovaBase* plug, int x, int y, const IBitmapRef& bitmap, ZSAboutSwitch& banner,
               ZSHelpPanel& helpPanel);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  /// The wheel would light the switch without turning help on.
  void HandleWheel(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/, int /*notches*/) override {}

 private:
  ZSAboutSwitch& banner_;
  ZSHelpPanel& helpPanel_;
};
