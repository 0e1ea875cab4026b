/*
 * Loads the controls' bitmaps through the graphics object when the struct is constructed, and
 * hands over the background in a separate call. Controls later pick a frame out of a strip, so
 * each frame count here has to match its image.
 */
#include "plugin/editor/ZSImages.h"

#include "framework/graphics/IGraphics.h"

namespace {

// Both fonts share this count, so their images need the same layout and can stand in for each
// other.
constexpr int kGlyphCount = 95;
// Passed for the fonts alone; the other strips keep the loader's default layout.
constexpr bool kSideBySide = true;

}  // namespace

// Each has its number in the module's resources, its file, and its number of frames.
ZSImages::ZSImages(IGraphics& graphics)
    : helpPanel(graphics.LoadImageStrip(112, "resources/img/zs_htpanel.png")),
      blackFont(
          graphics.LoadImageStrip(103, "resources/img/zs_font.png", kGlyphCount, kSideBySide)),
      whiteFont(graphics.LoadImageStrip(109, "resources/img/zs_font_white.png", kGlyphCount,
                                        kSideBySide)),
      knob(graphics.LoadImageStrip(101, "resources/img/zs_knob.60.png", 60)),
      faderHandle(graphics.LoadImageStrip(108, "resources/img/zs_slhandle.png")),
      tick(graphics.LoadImageStrip(105, "resources/img/zs_tick.png", 2)),
      indicator(graphics.LoadImageStrip(107, "resources/img/zs_led.24.png", 24)),
      meter(graphics.LoadImageStrip(106, "resources/img/zs_meter.26.png", 26)),
      aboutPage(graphics.LoadImageStrip(104, "resources/img/zs_about.png")),
      banner(graphics.LoadImageStrip(110, "resources/img/zs_banner.png")),
      helpSwitch(graphics.LoadImageStrip(111, "resources/img/zs_helpswitch.png", 2)) {}

// Keeps no bitmap reference: the graphics object is given the image directly, and no control draws
// it.
void AttachBackground(IGraphics& graphics) {
  graphics.AttachBackdrop(102, "resources/img/zs_bg.png");
}
