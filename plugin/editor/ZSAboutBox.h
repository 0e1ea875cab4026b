#pragma once

#include "framework/graphics/IBitmapControl.h"

/// The page of credits with the version line. It starts hidden; a click on its link opens the
/// maker's web page, and any other click hides it again.
class ZSAboutBox : public IBitmapControl {
 public:
  ZSAboutBox(DrovaBase* plug, int x, int y, const IBitmapRef& image, const IBitmapRef& font,
             IBox linkBox, IBox textBox);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 private:
  static constexpr int kTextSize = 80;

  char versionText_[kTextSize] = "";
  IBitmapRef font_;
  IBox linkBox_;
  IBox textBox_;
};
