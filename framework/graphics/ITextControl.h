#pragma once

#include "framework/ITextBuf.h"
#include "framework/graphics/IControl.h"

/// A text in a system font.
class ITextControl : public IControl {
 public:
  ITextControl(DrovaBase* plug, IBox box, const ITextStyle& style, const char* text = "");

  bool Render(IGraphics& graphics) override;

  /// [editor thread]
  void ShowText(const char* text);
  const char* GetText() const { return text_.Get(); }

 protected:
  ITextControl(DrovaBase* plug, IBox box, int paramIndex, const ITextStyle& style);

  bool RenderInDrawBox(IGraphics& graphics, const char* text);

 private:
  ITextBuf text_;
};
