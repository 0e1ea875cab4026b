#include "plugin/editor/ZSPresetFunctionsMenu.h"

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IMenu.h"

void ZSPresetFunctionsMenu::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) {
  if (keys.left) ShowFileMenu();
  SetRedrawPending();
  MarkDirty(true);
}

bool ZSPresetFunctionsMenu::Render(IGraphics& graphics) {
  DrawField(graphics, "File");
  DrawMenuArrow(graphics, IArgb::Gray);
  return true;
}

void ZSPresetFunctionsMenu::ShowFileMenu() {
  IMenu menu;
  menu.InsertTextItem("Save Program...", kSaveProgram);
  menu.InsertTextItem("Save Bank...", kSaveBank);
  menu.InsertSeparator(kSeparator);
  menu.InsertTextItem("Load Program...", kLoadProgram);
  menu.InsertTextItem("Load Bank...", kLoadBank);
  if (!GetGraphics()->RunPopupMenu(menu, GetDrawBox())) return;

  // Loading tells the host itself, after any load that may have changed the values: a VST3 host
  // is asked to read every value again, an RTAS or AAX host is sent them all.
  DrovaBase& plug = *GetPlug();
  switch (menu.GetChosenIndex()) {
    case kSaveProgram:
      plug.SaveFxpProgram(plug.PresetNameAt(plug.GetCurrentPresetIndex()).c_str());
      break;
    case kSaveBank:
      plug.SaveFxbBank("Zintra Series Bank");
      break;
    case kLoadProgram:
      plug.LoadFxpProgram();
      break;
    case kLoadBank:
      plug.LoadFxbBank();
      break;
    default:
      break;
  }
}
