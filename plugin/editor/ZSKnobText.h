#pragma once

#include "plugin/editor/ZSKnob.h"

/// A knob with its value written under it. A click on the value, or a double click anywhere, lets
/// the user type one; a click with alt restores the default. Only control makes it finer.
class ZSKnobText : public ZSKnob {
 public:
  /// With `useParameterValue` the knob shows where the parameter is, not where it was dragged to.
  ZSKnobText(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& strip,
             const IBitmapRef& font, ZSHelpPanel* helpPanel, const char* helpText,
             bool useParameterValue = false, bool promptingDisabled = false);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  void HandleMouseDrag(int x, int y, int dx, int dy, const IMouseKeys& keys) override;
  void HandleDoubleClick(int x, int y, const IMouseKeys& keys) override;
  void HandleWheel(int x, int y, const IMouseKeys& keys, int notches) override;
  bool Render(IGraphics& graphics) override;

 private:
  bool useParameterValue_;
  IBox valueBox_;
  IBox knobBox_;
};
