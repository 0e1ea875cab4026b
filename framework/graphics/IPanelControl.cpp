#include "framework/graphics/IPanelControl.h"

#include "framework/graphics/IGraphics.h"

IPanelControl::IPanelControl(DrovaBase* plug, IBox box, const IArgb& colour)
    : IControl(plug, box), colour_(colour) {}

bool IPanelControl::Render(IGraphics& graphics) {
  return graphics.PaintBox(colour_, GetDrawBox(), GetBlend());
}
