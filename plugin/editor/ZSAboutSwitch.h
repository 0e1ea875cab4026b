#pragma once

#include "framework/graphics/IBitmapControl.h"
#include "plugin/editor/ZSAboutBox.h"

/// The banner at the foot of the editor. A click on it shows or hides the about box.
class ZSAboutSwitch : public IBitmapControl {
 public:
  ZSAboutSwitch(DrovaBase* plug, int x, int y, const IBitmapRef& banner, ZSAboutBox& aboutBox)
      : IBitmapControl(plug, x, y, kNoParameter, banner), aboutBox_(aboutBox) {
    SetDoubleClickAsClick(true);
  }

  void HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override {
    aboutBox_.SetHidden(!aboutBox_.IsHidden());
  }

 private:
  ZSAboutBox& aboutBox_;
};
