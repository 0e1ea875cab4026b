#pragma once

#include "framework/Relaxed.h"
#include "plugin/editor/ZSBaseControl.h"

/// Shows the distance between neighbouring partials, faintly since it cannot be edited.
class ZSSpacingReadout : public ZSBaseControl {
 public:
  ZSSpacingReadout(DrovaBase* plug, IBox box, const IBitmapRef& font, ZSHelpPanel* helpPanel,
                   const char* helpText);

  bool Render(IGraphics& graphics) override;

  /// [any thread]
  void SetSpacing(float semitones);

 private:
  /// It becomes text only when it is drawn, so that no text is shared between threads.
  Relaxed<float> spacing_ = 12.0F;
};
