/*
 * Draws the knob by letting the bitmap reference choose the frame for the current value; the same
 * reference also sets the control's box from its frame size.
 */
#include "framework/graphics/IFrameStripKnob.h"

#include "framework/graphics/IGraphics.h"

IFrameStripKnob::IFrameStripKnob(DrovaBase* plug, int x, int y, int paramIndex,
                                 const IBitmapRef& bitmap, EDirection direction, double gearing)
    : IKnobControl(plug, bitmap.FrameBoxAt(x, y), paramIndex, direction, gearing),
      bitmap_(bitmap) {}

bool IFrameStripKnob::Render(IGraphics& graphics) {
  return graphics.BlitFrame(bitmap_, GetDrawBox(), bitmap_.FrameForValue(GetValue()), GetBlend());
}
