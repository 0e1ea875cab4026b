/*
 * Replaces the window, dialogs and system font of an editor with recorded or scripted ones.
 * Gestures enter through the dispatch methods of IGraphics, as a window's mouse messages would,
 * and requests to show something are appended to lists that a test can read. Answers come from
 * fields that the test sets beforehand, and whileModal lets it act while a menu or file dialog is
 * open.
 */
#include "tests/support/WindowlessEditor.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/DrovaBase.h"
#include "framework/graphics/IMenu.h"
#include "platform/imaging/KitCachedFont.h"
#include "platform/imaging/Png.h"
#include "platform/imaging/Shapes.h"

namespace {

constexpr int kOkButton = 1;
/// As many characters as a window reads back from its entry box.
constexpr size_t kLongestEntry = 31;

class BlockFont : public KitCachedFont {
 public:
  explicit BlockFont(int height) : height_(height) {}

  // Measuring stores the block in `rect` and draws nothing; drawing leaves `rect` alone. At height
  // 13, "abc" is 3 * 6 = 18 wide, as the half is rounded down.
  void Render(KitBitmap& dest, const char* text, imaging::Rect& rect, int flags) override {
    const int width = static_cast<int>(std::strlen(text)) * (height_ / 2);
    imaging::Rect block{rect.x, rect.y, width, height_};
    if (flags & imaging::kTextMeasureOnly) {
      rect = block;
      return;
    }
    // In a rectangle 30 wide, a block of 18 moves right by 6 when centred and by 12 when aligned
    // right.
    if (flags & imaging::kTextCentre) block.x += (rect.width - width) / 2;
    if (flags & imaging::kTextRight) block.x += rect.width - width;
    const int mode = flags & imaging::kTextUseAlpha ? imaging::kModeSourceAlpha : 0;
    imaging::FillRectangle(dest, block, GetTextColour(), {.mode = mode});
  }

 private:
  int height_;
};

}  // namespace

std::unique_ptr<IGraphics> CreateGraphicsForPlug(DrovaBase& plug, int width, int height,
                                                 int framesPerSecond) {
  return std::make_unique<WindowlessEditor>(plug, width, height, framesPerSecond);
}

// The plug-in must already have an editor; one of another class makes the cast throw
// std::bad_cast.
WindowlessEditor& WindowlessEditor::Of(const DrovaBase& plug) {
  return dynamic_cast<WindowlessEditor&>(*plug.GetEditor());
}

void WindowlessEditor::Click(int x, int y, const IMouseKeys& keys) { Drag(x, y, 0, 0, keys); }

void WindowlessEditor::DoubleClick(int x, int y) {
  DispatchDoubleClick(x, y, kLeft);
  DispatchMouseUp(x, y, {});
}

void WindowlessEditor::Drag(int x, int y, int dx, int dy, const IMouseKeys& keys) {
  DispatchMouseDown(x, y, keys);
  DispatchMouseDrag(x + dx, y + dy, keys);
  // The buttons are up by now, but the modifier keys are still held, so only those are passed on.
  DispatchMouseUp(x + dx, y + dy, {.shift = keys.shift, .ctrl = keys.ctrl, .alt = keys.alt});
}

bool WindowlessEditor::EnterText(const std::string& text) {
  if (!textEntry) return false;
  IControl& control = *textEntry->control;
  const IParameter* const parameter = textEntry->parameter;
  // Closed before the text is delivered, because OpenTextEntry ignores a request while an entry is
  // open and the control may ask for a new one. The pointers are taken out first, as the reset
  // destroys the entry.
  textEntry.reset();

  // The smaller limit wins: a control that takes 8 characters gets the first 8 of 10.
  const std::string typed = text.substr(0, control.GetTextEntryLimit()).substr(0, kLongestEntry);
  if (parameter) {
    ApplyEnteredText(control, parameter, typed.c_str());
  } else {
    control.AcceptEnteredText(typed.c_str());
  }
  return true;
}

IBox WindowlessEditor::Redraw() {
  // Cleared first, so the answer stays empty unless this tick reaches CopyToScreen.
  shownArea = {};
  IBox area;
  if (CollectDirtyArea(area)) RedrawArea(area);
  return shownArea;
}

bool WindowlessEditor::CopyToScreen(const IBox& area) {
  shownArea = area;
  return true;
}

int WindowlessEditor::ShowMessageDialog(const char* text, const char* /*caption*/, int /*type*/) {
  messages.emplace_back(text);
  return kOkButton;
}

IMenu* WindowlessEditor::RunPopupMenu(IMenu& menu, const IBox& anchor) {
  EndMouseCapture();
  // The reference holds only until `menus` grows, so the entry is filled in before whileModal
  // runs, which may open another menu.
  Menu& shown = menus.emplace_back(Menu{{}, {}, anchor});
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    const bool separator = menu.ItemAt(i)->HasFlag(EMenuItemFlag::Separator);
    shown.labels.push_back(separator ? "-" : menu.ItemLabel(i));
    if (menu.ItemIsChecked(i)) shown.checked.push_back(i);
  }
  if (whileModal) whileModal();

  // Read after whileModal, which can therefore still change the choice. An index without an item
  // dismisses the menu too.
  if (!menuChoice || !menu.ItemAt(*menuChoice)) return nullptr;
  menu.SetChosenIndex(*menuChoice);
  return &menu;
}

void WindowlessEditor::OpenTextEntry(IControl& control, const ITextStyle& /*style*/,
                                     const IBox& box, const char* text,
                                     const IParameter* parameter) {
  // The text is copied, but the control and parameter are only pointed to and must outlive the
  // entry.
  if (!textEntry) textEntry = {&control, parameter, box, text};
}

void WindowlessEditor::GetHostFolder(ITextBuf& folder) { folder.Assign("host/"); }
void WindowlessEditor::GetModuleFolder(ITextBuf& folder) { folder.Assign("module/"); }
void WindowlessEditor::GetDesktopFolder(ITextBuf& folder) { folder.Assign("desktop"); }
void WindowlessEditor::GetUserDataFolder(ITextBuf& folder) { folder.Assign("data"); }

void WindowlessEditor::AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                                      const char* extensions) {
  fileDialogs.push_back({action, name.Get(), folder.Get(), extensions ? extensions : ""});
  if (whileModal) whileModal();
  name.Assign(chosenFile.c_str());
  if (chosenFile.empty()) return;
  // The separator stays: "presets/a.bin" gives "presets/". When the dialog is cancelled, the name
  // becomes empty and the folder keeps its value.
  folder.Assign(std::filesystem::path(chosenFile).remove_filename().string().c_str());
}

bool WindowlessEditor::OpenWebPage(const char* address, const char* /*title*/,
                                   const char* /*confirmText*/, const char* /*errorText*/) {
  webPages.emplace_back(address);
  return webPagesOpen;
}

void* WindowlessEditor::CreateEditorWindow(void* parent) {
  // Drops the mouse capture and text entry of an earlier window, so that the new one starts
  // without them.
  DestroyEditorWindow();
  window_ = parent;
  MarkAllControlsDirty();
  return window_;
}

void WindowlessEditor::DestroyEditorWindow() {
  DispatchCaptureLost();
  textEntry.reset();
  window_ = nullptr;
}

std::unique_ptr<KitBitmap> WindowlessEditor::LoadResourceImage(int /*resourceId*/,
                                                               const char* name) {
  // Counts requests, including those whose file cannot be read.
  ++imagesLoaded;
  std::ifstream file(std::filesystem::path(ZINTRA_SOURCE_DIR) / name, std::ios::binary);
  const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  return imaging::DecodePng(bytes);
}

std::unique_ptr<KitCachedFont> WindowlessEditor::CreateSystemFont(const ITextStyle& style) {
  if (std::strcmp(style.face, kMissingFace) == 0) return nullptr;
  return std::make_unique<BlockFont>(style.size);
}
