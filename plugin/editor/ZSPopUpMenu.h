#pragma once

#include "plugin/editor/ZSBaseControl.h"

/// A field that offers its parameter's values in a menu.
class ZSPopUpMenu : public ZSBaseControl {
 public:
  ZSPopUpMenu(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
              const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
              const char* helpText);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
};
