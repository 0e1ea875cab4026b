/*
 * Turns a pointer position into a parameter value, and a value back into the place where the
 * handle is drawn. A press or drag goes through MoveHandleTo, which commits the value; Render and
 * the handle-only hit test take the handle's place from HandleBox. Both formulas rest on Travel,
 * so a change to one must be matched in the other.
 */
#include "framework/graphics/IFaderControl.h"

#include "framework/graphics/IGraphics.h"

IFaderControl::IFaderControl(DrovaBase* plug, int x, int y, int length, int paramIndex,
                             const IBitmapRef& handle, EDirection direction, bool handleOnlyHit)
    : IControl(plug,
               direction == EDirection::Vertical ? IBox{x, y, x + handle.width, y + length}
                                                 : IBox{x, y, x + length, y + handle.height},
               paramIndex),
      length_(length),
      handleSize_(direction == EDirection::Vertical ? handle.height : handle.width),
      handle_(handle),
      direction_(direction),
      handleOnlyHit_(handleOnlyHit) {}

void IFaderControl::HandleMouseDown(int x, int y, const IMouseKeys& keys) {
  if (keys.right) {
    AskForValue();
  } else {
    MoveHandleTo(x, y);
  }
}

void IFaderControl::HandleMouseDrag(int x, int y, int /*dx*/, int /*dy*/,
                                    const IMouseKeys& /*keys*/) {
  MoveHandleTo(x, y);
}

bool IFaderControl::Render(IGraphics& graphics) {
  return graphics.BlitFrame(handle_, HandleBox(), 1, GetBlend());
}

bool IFaderControl::ContainsPoint(int x, int y) const {
  return handleOnlyHit_ ? HandleBox().Contains(x, y) : IControl::ContainsPoint(x, y);
}

void IFaderControl::MoveHandleTo(int x, int y) {
  // A handle as long as the track has no room to move, and the division below would be by zero.
  if (Travel() < 1) return;
  const bool vertical = direction_ == EDirection::Vertical;
  const int position = vertical ? y - GetDrawBox().top : x - GetDrawBox().left;
  // Half the handle comes off so that its middle lands on the pointer. With length 100 and handle
  // 20, Travel is 80: a vertical press 30 below the top gives shift 20, fraction 0.25 and value
  // 0.75.
  const int shift = position - handleSize_ / 2;
  const double fraction = static_cast<double>(shift) / Travel();
  CommitValue(vertical ? 1 - fraction : fraction);
}

IBox IFaderControl::HandleBox(double value) const {
  if (value < 0) value = GetValue();
  int x = GetDrawBox().left;
  int y = GetDrawBox().top;
  if (direction_ == EDirection::Vertical) {
    y += static_cast<int>(Travel() * (1 - value));
  } else {
    x += static_cast<int>(Travel() * value);
  }
  return {x, y, x + handle_.width, y + handle_.height};
}
