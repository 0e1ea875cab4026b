/*
 * Shows the current preset's number and name, and changes presets in two ways. A right click opens
 * a text entry whose result arrives in AcceptEnteredText; other clicks open a list and recall the
 * choice. Both ways end by reporting to the host, after the plug-in's own state has changed.
 */
#include "plugin/editor/ZSPresetMenu.h"

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IMenu.h"
#include "plugin/editor/GlyphText.h"

namespace {

constexpr int kNumberWidth = 30;
constexpr int kNameEntryLimit = 253;

}  // namespace

ZSPresetMenu::ZSPresetMenu(DrovaBase* plug, IBox box, const IBitmapRef& font,
                           ZSHelpPanel* helpPanel, const char* helpText)
    : ZSPresetControl(plug, box, font, helpPanel, helpText),
      entryBox_{box.left + kNumberWidth, box.top, box.right, box.bottom},
      shownTextLimit_(box.Width() / kGlyphWidth - 2) {
  SetTextEntryLimit(kNameEntryLimit);
  GetTextStyle().align = ETextAlign::Near;
}

void ZSPresetMenu::HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& keys) {
  if (keys.right) {
    const std::string name = GetPlug()->PresetNameAt(GetPlug()->GetCurrentPresetIndex());
    // The entry starts with the current name, held in a local string so that the pointer stays
    // valid during the call.
    GetGraphics()->OpenTextEntry(*this, GetTextStyle(), entryBox_, name.c_str(), nullptr);
  } else {
    ShowPresetList();
  }
  SetRedrawPending();
  MarkDirty(true);
}

bool ZSPresetMenu::Render(IGraphics& graphics) {
  const int index = GetPlug()->GetCurrentPresetIndex();
  // Presets count from 0 but are shown from 1, so index 0 reads "01: " and then its name.
  label_.Printf(shownTextLimit_, "%02d: %s", index + 1, GetPlug()->PresetNameAt(index).c_str());
  DrawField(graphics, label_.Get());
  DrawMenuArrow(graphics, IArgb::Gray);
  return true;
}

void ZSPresetMenu::AcceptEnteredText(const char* text) {
  GetPlug()->ModifyCurrentPreset(text);
  ReportPresetToHost();
  MarkDirty(false);
}

void ZSPresetMenu::ShowPresetList() {
  DrovaBase& plug = *GetPlug();
  IMenu menu(EMenuNumbering::TwoDigits);
  // Items go in by preset index with no separators, so a chosen index can be used as a preset
  // index directly.
  for (int i = 0; i < plug.GetPresetCount(); ++i) menu.InsertTextItem(plug.PresetNameAt(i).c_str());
  menu.CheckOnly(plug.GetCurrentPresetIndex());

  // A dismissed menu or a negative choice leaves before anything is recalled or reported.
  if (!GetGraphics()->RunPopupMenu(menu, GetDrawBox()) || menu.GetChosenIndex() < 0) return;
  plug.RecallPreset(menu.GetChosenIndex());
  ReportPresetToHost();
}
