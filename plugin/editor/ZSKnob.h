#pragma once

#include "framework/graphics/EDirection.h"
#include "plugin/editor/ZSBaseControl.h"

/// A knob that is drawn from a strip of frames and turned by dragging up and down.
class ZSKnob : public ZSBaseControl {
 public:
  /// As large as one frame.
  ZSKnob(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& strip,
         ZSHelpPanel* helpPanel, const char* helpText, const IBitmapRef& font = {});
  ZSKnob(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& strip, ZSHelpPanel* helpPanel,
         const char* helpText, const IBitmapRef& font = {});

  /// Control or shift makes it finer.
  void HandleMouseDrag(int x, int y, int dx, int dy, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 protected:
  void Turn(int dx, int dy, bool fine);
  bool DrawKnob(IGraphics& graphics, const IBox& box, double value) const;

 private:
  EDirection direction_ = EDirection::Vertical;
  /// The whole range takes a drag of this many times the control's size.
  double gearing_ = 4.0;
  IBitmapRef strip_;
};
