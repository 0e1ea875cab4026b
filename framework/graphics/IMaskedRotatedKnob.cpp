/*
 * Draws the knob from three images in a single call, at the angle that its value gives.
 */
#include "framework/graphics/IMaskedRotatedKnob.h"

#include "framework/graphics/IGraphics.h"

// The base image's frame sets the control's box, and with it the drag distance for the whole
// range.
IMaskedRotatedKnob::IMaskedRotatedKnob(DrovaBase* plug, int x, int y, int paramIndex,
                                       const IBitmapRef& base, const IBitmapRef& mask,
                                       const IBitmapRef& top, double minAngle, double maxAngle,
                                       EDirection direction, double gearing)
    : IKnobControl(plug, base.FrameBoxAt(x, y), paramIndex, direction, gearing),
      base_(base),
      mask_(mask),
      top_(top),
      minAngle_(minAngle),
      maxAngle_(maxAngle) {}

bool IMaskedRotatedKnob::Render(IGraphics& graphics) {
  // With limits of -150 and 150, a value of 0.25 gives -75 degrees.
  return graphics.BlitRotatedMasked(base_, mask_, top_, GetDrawBox().left, GetDrawBox().top,
                                    AngleBetween(minAngle_, maxAngle_), GetBlend());
}
