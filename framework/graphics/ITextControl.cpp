#include "framework/graphics/ITextControl.h"

#include <cstring>

#include "framework/graphics/IGraphics.h"

ITextControl::ITextControl(DrovaBase* plug, IBox box, const ITextStyle& style, const char* text)
    : ITextControl(plug, box, kNoParameter, style) {
  text_.Assign(text);
}

ITextControl::ITextControl(DrovaBase* plug, IBox box, int paramIndex, const ITextStyle& style)
    : IControl(plug, box, paramIndex) {
  GetTextStyle() = style;
}

bool ITextControl::Render(IGraphics& graphics) { return RenderInDrawBox(graphics, GetText()); }

void ITextControl::ShowText(const char* text) {
  if (std::strcmp(text ? text : "", GetText()) == 0) return;
  MarkDirty(false);
  text_.Assign(text);
}

bool ITextControl::RenderInDrawBox(IGraphics& graphics, const char* text) {
  IBox box = GetDrawBox();
  graphics.RenderText(GetTextStyle(), text, box);
  return true;
}
