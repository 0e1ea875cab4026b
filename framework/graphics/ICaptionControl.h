#pragma once

#include "framework/graphics/ITextControl.h"

/// Shows a parameter's value as text. Once prompting is enabled, a click asks for a new one.
class ICaptionControl : public ITextControl {
 public:
  ICaptionControl(DrovaBase* plug, IBox box, int paramIndex, const ITextStyle& style,
                  bool showLabel);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  void HandleDoubleClick(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 private:
  bool showLabel_;
};
