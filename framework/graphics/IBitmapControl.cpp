/*
 * Draws the strip's frame for the current value. The control's box is one frame in size, so
 * callers give only a position.
 */
#include "framework/graphics/IBitmapControl.h"

#include "framework/graphics/IGraphics.h"

IBitmapControl::IBitmapControl(DrovaBase* plug, int x, int y, int paramIndex,
                               const IBitmapRef& bitmap, EBlendKind blendKind)
    : IControl(plug, bitmap.FrameBoxAt(x, y), paramIndex, blendKind), bitmap_(bitmap) {}

bool IBitmapControl::Render(IGraphics& graphics) {
  return graphics.BlitFrame(bitmap_, GetDrawBox(), bitmap_.FrameForValue(GetValue()), GetBlend());
}
