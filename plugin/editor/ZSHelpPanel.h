#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IControl.h"

/// The bar at the foot of the editor that explains the control under the pointer.
class ZSHelpPanel : public IControl {
 public:
  ZSHelpPanel(DrovaBase* plug, IBox box, const IBitmapRef& panel, const IBitmapRef& font);

  bool Render(IGraphics& graphics) override;

  /// Keeps the first 399 characters. Null is empty. [editor thread]
  void SetHelpText(const char* text);

 private:
  static constexpr int kTextSize = 400;

  IBitmapRef font_;
  IBitmapRef panel_;
  char text_[kTextSize] = "";
};
