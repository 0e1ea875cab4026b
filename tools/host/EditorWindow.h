#pragma once

#include <windows.h>

#include <chrono>
#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/Ref.h"

/// Rows of 0xRRGGBB pixels, from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

/// A top-level window that shows a plug-in's editor for as long as this object lives.
/// [editor thread]
class EditorWindow : public vst3::Implements<vst3::FObject, vst3::IPlugFrame> {
 public:
  /// Throws std::runtime_error when the editor does not open.
  EditorWindow(vst3::IEditController& controller, const char* title);
  ~EditorWindow() override;

  vst3::IPlugView& View() { return *view_; }
  /// The plug-in's own window, inside this one.
  HWND Child() const { return GetWindow(window_, GW_CHILD); }

  /// Handles this thread's messages for a while. False once the user has closed the window.
  bool RunFor(std::chrono::milliseconds duration);
  /// The editor as it stands on the screen.
  Picture Capture() const;

  vst3::Result resizeView(vst3::IPlugView* view, vst3::ViewRect* newSize) override;

 private:
  void Fit(const vst3::ViewRect& size);

  vst3::Ref<vst3::IPlugView> view_;
  HWND window_ = nullptr;
};
