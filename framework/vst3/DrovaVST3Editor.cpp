/*
 * Creates the editor's views for the host and passes the plug-in's window and menu requests on to
 * the oldest of them. The list holds plain pointers, so each view takes itself out through
 * ForgetView when it is destroyed.
 */
#include <cstring>

#include "framework/vst3/DrovaVST3.h"
#include "framework/vst3/DrovaVST3View.h"
#include "platform/vst3/GuardedCall.h"

vst3::IPlugView* DrovaVST3::createView(const char* name) {
  return vst3::GuardedCall(
      [&]() -> vst3::IPlugView* {
        if (!name || std::strcmp(name, vst3::kEditorViewName) != 0) return nullptr;
        // Released again if the list cannot take it.
        vst3::Ref<DrovaVST3View> view(new DrovaVST3View(*this));
        views_.push_back(view.get());
        return view.release();
      },
      nullptr);
}

void DrovaVST3::ForgetView(const DrovaVST3View& view) { std::erase(views_, &view); }

void DrovaVST3::ResizeEditorWindow(int width, int height) {
  if (GetEditor() && !views_.empty()) views_.front()->RequestSize(width, height);
}

void DrovaVST3::ShowHostParameterMenu(int paramIndex, int x, int y) {
  if (views_.empty()) return;
  const auto menuMaker = vst3::Query<vst3::IComponentHandler3>(ComponentHandler());
  if (!menuMaker) return;
  // A parameter's index is also its identifier towards the host.
  const ParamId id = paramIndex;
  const vst3::Ref<vst3::IContextMenu> menu(menuMaker->createContextMenu(views_.front(), &id));
  // A host without the menu interface, or one that returns no menu, simply shows none.
  if (menu) menu->popup(x, y);
}
