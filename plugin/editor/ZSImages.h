#pragma once

#include "framework/graphics/IBitmapRef.h"

class IGraphics;

/// The images that the controls are drawn with. The background is not among them.
struct ZSImages {
  explicit ZSImages(IGraphics& graphics);

  IBitmapRef helpPanel;
  IBitmapRef blackFont;
  IBitmapRef whiteFont;
  IBitmapRef knob;
  IBitmapRef faderHandle;
  IBitmapRef tick;
  IBitmapRef indicator;
  IBitmapRef meter;
  IBitmapRef aboutPage;
  IBitmapRef banner;
  IBitmapRef helpSwitch;
};

/// Gives the editor its background, which lies under every control.
void AttachBackground(IGraphics& graphics);
