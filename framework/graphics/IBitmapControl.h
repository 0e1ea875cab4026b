#pragma once

#include "framework/graphics/IBitmapRef.h"
#include "framework/graphics/IControl.h"

/// Shows its value as one frame of a stacked strip.
class IBitmapControl : public IControl {
 public:
  IBitmapControl(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& bitmap,
                 EBlendKind blendKind = EBlendKind::SourceAlpha);

  bool Render(IGraphics& graphics) override;

 protected:
  const IBitmapRef& GetBitmap() const { return bitmap_; }

 private:
  IBitmapRef bitmap_;
};
