#include "framework/graphics/IRotatedBitmapKnob.h"

#include "framework/graphics/IGraphics.h"

IRotatedBitmapKnob::IRotatedBitmapKnob(DrovaBase* plug, int x, int y, int paramIndex,
                                       const IBitmapRef& bitmap, double minAngle, double maxAngle,
                                       int verticalOffset, EDirection direction, double gearing)
    : IKnobControl(plug, bitmap.FrameBoxAt(x, y), paramIndex, direction, gearing),
      bitmap_(bitmap),
      minAngle_(minAngle),
      maxAngle_(maxAngle),
      verticalOffset_(verticalOffset) {}

bool IRotatedBitmapKnob::Render(IGraphics& graphics) {
  const IBox& box = GetDrawBox();
  return graphics.BlitRotated(bitmap_, (box.left + box.right) / 2, (box.top + box.bottom) / 2,
                              AngleBetween(minAngle_, maxAngle_), verticalOffset_, GetBlend());
}
