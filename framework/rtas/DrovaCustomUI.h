#pragma once

#include <windows.h>

#include "framework/rtas/EditorInterface.h"

class DrovaBase;
class IGraphics;

/// Shows the plug-in's editor in the RTAS host's window, inside a plain child window that sits
/// centred at the bottom, below the host's own controls. [editor thread]
class DrovaCustomUI final : public EditorInterface {
 public:
  /// Throws the Windows error code as a uint32_t when the window class cannot be registered.
  explicit DrovaCustomUI(DrovaProcess& process);
  /// Closes the window, which must not outlive the module that holds its procedure.
  ~DrovaCustomUI() override { CloseEditor(); }

  bool OpenEditor(void* hostWindow, int16_t left, int16_t top) override;
  bool CloseEditor() override;
  /// Whatever the area, the whole editor is redrawn at its next tick.
  void DrawArea(int left, int top, int right, int bottom) override;
  void GetBounds(int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) override;
  void HighlightControl(int /*controlIndex*/, int16_t /*highlighted*/,
                        int16_t /*colour*/) override {}
  void FindControlAt(int /*x*/, int /*y*/, int& controlIndex) override { controlIndex = 0; }

 private:
  bool RegisterWindowClass() const;
  void CreateChildWindow(HWND hostWindow);

  const HINSTANCE moduleInstance_;
  DrovaBase& plug_;
  IGraphics* const graphics_;
  HWND childWindow_ = nullptr;
  RECT editorRect_ = {};
};
