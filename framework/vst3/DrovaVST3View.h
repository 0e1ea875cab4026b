#pragma once

#include "platform/vst3/CPluginView.h"
#include "platform/vst3/Ref.h"

class DrovaVST3;

/// Shows a plug-in's editor object in a host's window. The editor object and its controls stay with
/// the plug-in; only the window comes and goes with the view. [editor thread]
class DrovaVST3View : public vst3::CPluginView {
 public:
  explicit DrovaVST3View(DrovaVST3& plug);
  /// Closes a window that the host forgot to remove.
  ~DrovaVST3View() override;

  vst3::Result isPlatformTypeSupported(const char* type) override;
  /// Answers false unless a window opened. The editor object has one window at a time.
  vst3::Result attached(void* parent, const char* type) override;
  /// Closes only the window that this view opened.
  vst3::Result removed() override;
  vst3::Result getSize(vst3::ViewRect* size) override;
  vst3::Result onSize(vst3::ViewRect* newSize) override;

  /// Asks the host's frame, if there is one.
  void RequestSize(int width, int height);

 private:
  const vst3::Ref<DrovaVST3> plug_;
  /// The window that this view opened; null once it has closed it. Another view may have opened
  /// the editor's window since this one went away.
  void* window_ = nullptr;
  bool expectingNewSize_ = false;
};
