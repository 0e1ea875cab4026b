/*
 * Draws a help text over a panel image, wrapped and starting at the top. A changed text is copied
 * into the panel's own buffer and marks it for redraw.
 */
#include "plugin/editor/ZSHelpPanel.h"

#include <cstring>

#include "framework/Text.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/editor/GlyphText.h"

ZSHelpPanel::ZSHelpPanel(DrovaBase* plug, IBox box, const IBitmapRef& panel, const IBitmapRef& font)
    : IControl(plug, box), font_(font), panel_(panel) {
  GetTextStyle().align = ETextAlign::Near;
}

bool ZSHelpPanel::Render(IGraphics& graphics) {
  graphics.BlitFrame(panel_, GetDrawBox(), 1, GetBlend());
  DrawGlyphStripText(graphics, font_, GetDrawBox(), GetTextStyle(), GetBlend(), text_,
                     /*centreVertically=*/false, /*wrap=*/true, kGlyphWidth, kGlyphHeight,
                     /*spacing=*/0);
  return true;
}

void ZSHelpPanel::SetHelpText(const char* text) {
  // Compares just the characters that can be kept, so a long text that was cut before still counts
  // as unchanged and causes no redraw.
  if (std::strncmp(text_, text ? text : "", kTextSize - 1) == 0) return;
  CopyText(text_, text);
  MarkDirty(false);
}
