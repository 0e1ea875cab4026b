#pragma once

#include "plugin/editor/ZSBaseControl.h"

/// A field that steps to its parameter's next value with every click, and then starts again.
class ZSClickMenu : public ZSBaseControl {
 public:
  ZSClickMenu(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
              const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
              const char* helpText);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
};
