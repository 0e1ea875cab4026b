#pragma once

#include "framework/graphics/IArgb.h"
#include "framework/graphics/IBitmapRef.h"
#include "plugin/editor/ZSWithHelp.h"

/// The base of the controls that have a help text and write in the pixel font.
class ZSBaseControl : public ZSWithHelp<IControl> {
 public:
  /// A control that writes nothing takes an empty font. The texts are not copied.
  ZSBaseControl(DrovaBase* plug, IBox box, int paramIndex, const IBitmapRef& font,
                const char* fixedText, ETextAlign align, ZSHelpPanel* helpPanel,
                const char* helpText);

 protected:
  const IArgb& GetTextColour() const { return textColour_; }
  void SetTextColour(const IArgb& colour) { textColour_ = colour; }

  void DrawLine(IGraphics& graphics, const IBox& box, const char* text) const;
  /// The parameter's value, or the value text that stands for it.
  void DrawValue(IGraphics& graphics, const IBox& box) const;
  /// A greyed control's value has no effect, so the fixed text takes its place.
  void DrawValueOrFixedText(IGraphics& graphics) const;
  /// The triangle at the right that tells of a menu.
  void DrawMenuArrow(IGraphics& graphics, const IArgb& colour) const;

 private:
  IArgb textColour_ = IArgb::Gray;
  IBitmapRef font_;
  const char* fixedText_;
};
