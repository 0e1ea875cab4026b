#pragma once

#include "plugin/editor/ZSPresetControl.h"

/// The File menu, which saves and loads programs and banks.
class ZSPresetFunctionsMenu : public ZSPresetControl {
 public:
  /// Places in the menu.
  enum EFileItem : int32_t { kSaveProgram, kSaveBank, kSeparator, kLoadProgram, kLoadBank };

  using ZSPresetControl::ZSPresetControl;

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override;
  bool Render(IGraphics& graphics) override;

 private:
  void ShowFileMenu();
};
