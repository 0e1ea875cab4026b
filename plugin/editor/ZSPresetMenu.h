#pragma once

#include "framework/ITextBuf.h"
#include "plugin/editor/ZSPresetControl.h"

/// Shows the current preset. A click lists all presets; a right click renames this one.
class ZSPresetMenu : public ZSPresetControl {
 public:
  ZSPresetMenu(DrovaBase* plug, IBox box, const IBitmapRef& font, ZSHelpPanel* helpPanel,
               const char* helpText);

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;
  /// Renaming also stores the current sound in the preset.
  void AcceptEnteredText(const char* text) override;

 private:
  void ShowPresetList();

  /// Leaves the preset's number in view.
  IBox entryBox_;
  /// In characters.
  int shownTextLimit_;
  ITextBuf label_;
};
