/*
 * Turns drags into changes of a normalized value and draws the strip frame that belongs to that
 * value. The drag handler and Render are thin wrappers around Turn and DrawKnob, which derived
 * knobs call with their own keys, box and value.
 */
#include "plugin/editor/ZSKnob.h"

#include "framework/graphics/IGraphics.h"

namespace {

// Multiplies the gearing, so a fine drag has to be five times as long for the same change.
constexpr double kFineFactor = 5.0;

}  // namespace

ZSKnob::ZSKnob(DrovaBase* plug, int x, int y, int paramIndex, const IBitmapRef& strip,
               ZSHelpPanel* helpPanel, const char* helpText, const IBitmapRef& font)
    : ZSKnob(plug, strip.FrameBoxAt(x, y), paramIndex, strip, helpPanel, helpText, font) {
  // Replaces the centred alignment that the delegated constructor has just set, so it has to come
  // afterwards.
  GetTextStyle().align = ETextAlign::Near;
}

ZSKnob::ZSKnob(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& strip,
               ZSHelpPanel* helpPanel, const char* helpText, const IBitmapRef& font)
    : ZSBaseControl(plug, box, paramIndex, font, "", ETextAlign::Centre, helpPanel, helpText),
      strip_(strip) {}

void ZSKnob::HandleMouseDrag(int /*x*/, int /*y*/, int dx, int dy, const IMouseKeys& keys) {
  Turn(dx, dy, keys.ctrl || keys.shift);
}

bool ZSKnob::Render(IGraphics& graphics) { return DrawKnob(graphics, GetDrawBox(), GetValue()); }

void ZSKnob::Turn(int dx, int dy, bool fine) {
  const IBox& box = GetDrawBox();
  // Screen y grows downwards, hence the minus: dragging up raises the value. On a box 40 pixels
  // high, dy = -40 gives 1.0, which the gearing of 4 turns into a step of 0.25, or 0.05 when fine.
  const double sizes = direction_ == EDirection::Vertical ? -static_cast<double>(dy) / box.Height()
                                                          : static_cast<double>(dx) / box.Width();
  CommitValue(GetValue() + sizes / (fine ? gearing_ * kFineFactor : gearing_));
}

bool ZSKnob::DrawKnob(IGraphics& graphics, const IBox& box, double value) const {
  return graphics.BlitFrame(strip_, box, strip_.FrameForValue(value), GetBlend());
}
