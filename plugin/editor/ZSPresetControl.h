#pragma once

#include "plugin/editor/ZSBaseControl.h"

/// The base of the controls in the preset bar: a text on a blue, outlined field.
class ZSPresetControl : public ZSBaseControl {
 public:
  ZSPresetControl(DrovaBase* plug, IBox box, const IBitmapRef& font, ZSHelpPanel* helpPanel,
                  const char* helpText);

 protected:
  void DrawField(IGraphics& graphics, const char* text) const;
  /// After a preset was recalled or stored, so that the host's view of the parameters follows.
  void ReportPresetToHost() const;
};
