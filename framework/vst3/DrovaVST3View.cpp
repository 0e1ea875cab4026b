/*
 * Ties the plug-in's one editor window to a view that the host attaches, resizes and removes. A
 * view remembers the window it opened and closes no other, since several views may share the same
 * plug-in.
 */
#include "framework/vst3/DrovaVST3View.h"

#include <cstring>
#include <utility>

#include "framework/graphics/IGraphics.h"
#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/GuardedCall.h"

// Holds a reference, so the plug-in outlives the view and the destructor can still call it.
DrovaVST3View::DrovaVST3View(DrovaVST3& plug) : plug_(vst3::Share(&plug)) {}

DrovaVST3View::~DrovaVST3View() {
  // Closes the window if the host never called removed. After a call that did, window_ is null and
  // nothing is closed twice.
  DrovaVST3View::removed();
  plug_->ForgetView(*this);
}

vst3::Result DrovaVST3View::isPlatformTypeSupported(const char* type) {
  return vst3::ToResult(GraphicsOf(*plug_) && type &&
                        std::strcmp(type, vst3::kPlatformTypeHwnd) == 0);
}

vst3::Result DrovaVST3View::attached(void* parent, const char* type) {
  return vst3::GuardedCall([&] {
    if (!parent || isPlatformTypeSupported(type) != vst3::kResultTrue) return vst3::kResultFalse;
    IGraphics& graphics = *GraphicsOf(*plug_);
    // One window at a time: a second view is refused while the first has its window open.
    if (graphics.HasOpenWindow()) return vst3::kResultFalse;
    window_ = graphics.CreateEditorWindow(parent);
    if (!window_) return vst3::kResultFalse;
    plug_->HandleEditorOpened();
    return CPluginView::attached(parent, type);
  });
}

vst3::Result DrovaVST3View::removed() {
  return vst3::GuardedCall([&] {
    // The window may have gone, and another view opened one since. Windows does not soon hand
    // out the handle of a destroyed window again.
    IGraphics* const graphics = GraphicsOf(*plug_);
    if (window_ && graphics->EditorWindowHandle() == window_) {
      plug_->HandleEditorClosing();
      graphics->DestroyEditorWindow();
    }
    window_ = nullptr;
    return CPluginView::removed();
  });
}

vst3::Result DrovaVST3View::getSize(vst3::ViewRect* size) {
  return vst3::GuardedCall([&] {
    if (!size) return vst3::kInvalidArgument;
    const IGraphics* const graphics = GraphicsOf(*plug_);
    if (!graphics) return vst3::kResultFalse;
    *size = {0, 0, graphics->GetWidth(), graphics->GetHeight()};
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3View::onSize(vst3::ViewRect* newSize) {
  return vst3::GuardedCall([&] {
    CPluginView::onSize(newSize);
    // The flag is used up by the first size that follows a request, so a resize that the host
    // starts itself does not reach HandleEditorResized.
    if (newSize && std::exchange(expectingNewSize_, false)) plug_->HandleEditorResized();
    return vst3::kResultOk;
  });
}

void DrovaVST3View::RequestSize(int width, int height) {
  if (!Frame()) return;
  // Set before the call, because the host may answer with onSize from within resizeView.
  expectingNewSize_ = true;
  vst3::ViewRect size{0, 0, width, height};
  Frame()->resizeView(this, &size);
}
