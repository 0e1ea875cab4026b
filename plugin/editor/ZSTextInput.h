#pragma once

#include "plugin/editor/ZSBaseControl.h"

/// A field into which the user types its parameter's value.
class ZSTextInput : public ZSBaseControl {
 public:
  ZSTextInput(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
              const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
              const char* helpText);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
};
