/*
 * Composes the version line once, in the constructor, and draws it over the page's image at each
 * redraw. A click inside the link box opens the web page and leaves the page showing, while a
 * click elsewhere hides it.
 */
#include "plugin/editor/ZSAboutBox.h"

#include "framework/DrovaBase.h"
#include "framework/Product.h"
#include "framework/Text.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/editor/GlyphText.h"

ZSAboutBox::ZSAboutBox(DrovaBase* plug, int x, int y, const IBitmapRef& image,
                       const IBitmapRef& font, IBox linkBox, IBox textBox)
    : IBitmapControl(plug, x, y, kNoParameter, image),
      font_(font),
      linkBox_(linkBox),
      textBox_(textBox) {
  IControl::SetHidden(true);
  SetDoubleClickAsClick(true);
  GetTextStyle().align = ETextAlign::Near;

  char version[kTextSize];
  plug->FormatEffectVersion(version);
  // The precision of 5 cuts the seconds from the time of compilation, so 14:05:37 reads 14:05.
  FormatText(versionText_, "Version %s %s %s, built on %s at %.5s ", version,
             DrovaBase::GetArchName(), plug->GetApiName(), __DATE__, __TIME__);
}

void ZSAboutBox::HandleMouseDown(int x, int y, const IMouseKeys& /*keys*/) {
  if (linkBox_.Contains(x, y)) {
    GetGraphics()->OpenWebPage(ProductInfo().webAddress, nullptr, nullptr, nullptr);
  } else {
    SetHidden(true);
  }
}

bool ZSAboutBox::Render(IGraphics& graphics) {
  graphics.BlitFrame(GetBitmap(), GetDrawBox(), 1, GetBlend());
  DrawGlyphLine(graphics, *this, font_, textBox_, versionText_);
  return true;
}
