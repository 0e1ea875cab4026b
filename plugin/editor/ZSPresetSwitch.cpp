/*
 * Runs the derived button's action on the press, not the release, and then reports to the host,
 * which therefore sees the new state. Press and release also switch the text colour.
 */
#include "plugin/editor/ZSPresetSwitch.h"

#include "framework/DrovaBase.h"

namespace {

constexpr IArgb kHeldColour{255, 100, 100, 100};

}  // namespace

ZSPresetSwitch::ZSPresetSwitch(DrovaBase* plug, IBox box, const IBitmapRef& font,
                               ZSHelpPanel* helpPanel, const char* helpText)
    : ZSPresetControl(plug, box, font, helpPanel, helpText) {
  SetDoubleClickAsClick(true);
}

void ZSPresetSwitch::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  SetTextColour(kHeldColour);
  MarkDirty(false);
  Act();
  ReportPresetToHost();
}

void ZSPresetSwitch::HandleMouseUp(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {
  SetTextColour(IArgb::Gray);
  MarkDirty(false);
}

bool ZSPresetSwitch::Render(IGraphics& graphics) {
  DrawField(graphics, GetLabel());
  return true;
}

void ZSPresetSwitch::RecallNeighbour(int step) {
  DrovaBase& plug = *GetPlug();
  const int count = plug.GetPresetCount();
  // Adding the count keeps the left side of % from going negative: from preset 0 of 16, a step of
  // -1 gives 15 % 16 = 15. With no presets, % would divide by zero.
  if (count > 0) plug.RecallPreset((plug.GetCurrentPresetIndex() + step + count) % count);
}

void ZSPresetSwitchStore::Act() { GetPlug()->ModifyCurrentPreset(); }
