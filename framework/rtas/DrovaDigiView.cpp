/*
 * Passes the host's draw requests on to the editor, and drops them while none is set.
 */
#include "framework/rtas/DrovaDigiView.h"

#include "framework/rtas/EditorInterface.h"

void DrovaDigiView::DrawArea(const HostRect& area) {
  if (editor_) editor_->DrawArea(area.left, area.top, area.right, area.bottom);
}

std::unique_ptr<CCustomView> CreateDrovaDigiView() { return std::make_unique<DrovaDigiView>(); }
