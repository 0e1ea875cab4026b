/*
 * Shows the plug-in's graphics in the host's view container. FetchGraphics has to run first, as it
 * finds the objects that the other methods use; without graphics they open and close nothing.
 */
#include "framework/aax/AAX_CEffectGUI_DROVA.h"

#include "framework/aax/DrovaAAX.h"
#include "framework/graphics/IGraphics.h"

AAX_CEffectGUI_DROVA::~AAX_CEffectGUI_DROVA() {
  // Closes an editor whose container is still set; the qualified name calls this class's version
  // without virtual dispatch.
  if (GetViewContainer()) AAX_CEffectGUI_DROVA::CloseInContainer();
}

void AAX_CEffectGUI_DROVA::FetchGraphics() {
  plug_ = dynamic_cast<DrovaAAX*>(GetEffectParameters());
  graphics_ = plug_ ? GraphicsOf(*plug_) : nullptr;
  if (graphics_) graphics_->SetHostHooks(&plug_->GetHostHooks());
}

void AAX_CEffectGUI_DROVA::OpenInContainer() {
  void* const parent = GetViewContainer()->GetNativeWindow();
  if (!parent || !graphics_) return;
  // Set before the window exists, so that even the first click can be offered to the host.
  plug_->GetHostHooks().SetViewContainer(GetViewContainer());
  graphics_->CreateEditorWindow(parent);
}

void AAX_CEffectGUI_DROVA::CloseInContainer() {
  if (!graphics_) return;
  plug_->GetHostHooks().SetViewContainer(nullptr);
  graphics_->DestroyEditorWindow();
}

AAXResult AAX_CEffectGUI_DROVA::ReportViewSize(AAXPoint& size) const {
  if (graphics_) {
    // Height comes first in this point, then width. Without graphics `size` stays as it was.
    size = {static_cast<float>(graphics_->GetHeight()), static_cast<float>(graphics_->GetWidth())};
  }
  return kAAXSuccess;
}
