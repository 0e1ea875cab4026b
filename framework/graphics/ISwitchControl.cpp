#include "framework/graphics/ISwitchControl.h"

namespace {

/// Steps such as thirds may add up to a little more than 1.
constexpr double kPastLastFrame = 1.001;

}  // namespace

void ISwitchControl::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  const int frames = GetBitmap().frames;
  const double next = GetValue() + (frames < 2 ? 1.0 : 1.0 / (frames - 1));
  CommitValue(next > kPastLastFrame ? 0.0 : next);
}

void ISwitchControl::HandleDoubleClick(int x, int y, const IMouseKeys& keys) {
  HandleMouseDown(x, y, keys);
}
