#include "framework/graphics/IRadioButtonsControl.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/IGraphics.h"

namespace {

constexpr int kOffFrame = 1;
constexpr int kOnFrame = 2;

}  // namespace

IRadioButtonsControl::IRadioButtonsControl(DrovaBase* plug, IBox box, int paramIndex, int count,
                                           const IBitmapRef& bitmap, EDirection direction,
                                           bool reverse)
    : IControl(plug, box, paramIndex), bitmap_(bitmap) {
  const bool row = direction == EDirection::Horizontal;
  const int extent = row ? box.Width() : box.Height();
  const int size = row ? bitmap.width : bitmap.FrameBoxAt(0, 0).Height();
  const int gap = count > 1 ? (extent - count * size) / (count - 1) : 0;
  for (int i = 0; i < count; ++i) {
    const int offset = reverse ? extent - size - i * (size + gap) : i * (size + gap);
    buttons_.push_back(row ? bitmap.FrameBoxAt(box.left + offset, box.top)
                           : bitmap.FrameBoxAt(box.left, box.top + offset));
  }
}

void IRadioButtonsControl::HandleMouseDown(int x, int y, const IMouseKeys& keys) {
  if (keys.right) {
    AskForValue();
  } else {
    CommitValue(ChoiceValueAt(buttons_, x, y).value_or(GetValue()));
  }
}

bool IRadioButtonsControl::Render(IGraphics& graphics) {
  const int last = static_cast<int>(buttons_.size()) - 1;
  const int active = static_cast<int>(std::lround(last * std::clamp(GetValue(), 0.0, 1.0)));
  for (int i = 0; i <= last; ++i) {
    graphics.BlitFrame(bitmap_, buttons_[i], i == active ? kOnFrame : kOffFrame, GetBlend());
  }
  return true;
}
