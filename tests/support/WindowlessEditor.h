#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/IGraphics.h"

/// An editor object without a window. A test plays the user through the gestures below, says in
/// advance how menus and dialogs are answered, and reads the back buffer. Images come from the
/// source tree. The system font draws a solid block, half as wide as high, for each character.
///
/// In programs that link this library, CreateGraphicsForPlug makes one of these.
class WindowlessEditor : public IGraphics {
 public:
  static constexpr IMouseKeys kLeft{.left = true};
  static constexpr IMouseKeys kRight{.right = true};
  /// The one face that CreateSystemFont refuses.
  static constexpr char kMissingFace[] = "Missing";

  struct Menu {
    /// As they are shown. A separator is "-".
    std::vector<std::string> labels;
    std::vector<int> checked;
    IBox anchor;
  };
  struct TextEntry {
    IControl* control;
    const IParameter* parameter;
    IBox box;
    std::string text;
  };
  struct FileDialog {
    EFileAction action;
    std::string name, folder, extensions;
  };

  using IGraphics::IGraphics;

  /// The editor of a plug-in that has one of these.
  static WindowlessEditor& Of(const DrovaBase& plug);

  // ---- The user ----

  void Click(int x, int y, const IMouseKeys& keys = kLeft);
  /// Only the second click of the two.
  void DoubleClick(int x, int y);
  void Drag(int x, int y, int dx, int dy, const IMouseKeys& keys = kLeft);
  /// Types over the text of the open entry and presses Enter. False when none is open.
  bool EnterText(const std::string& text);
  /// One tick of the redraw timer. Answers the area that went to the screen, empty for none.
  IBox Redraw();

  /// The item that is picked from every menu; none dismisses it.
  std::optional<int> menuChoice;
  /// What every file dialog answers; "" cancels it.
  std::string chosenFile;
  bool webPagesOpen = true;
  /// Runs while a menu or a file dialog is up, as the window's messages would.
  std::function<void()> whileModal;

  // ---- What the user was shown ----

  std::vector<Menu> menus;
  std::optional<TextEntry> textEntry;
  std::vector<FileDialog> fileDialogs;
  std::vector<std::string> messages, webPages;
  /// The area that was last copied to the screen.
  IBox shownArea;
  int imagesLoaded = 0;

  bool CopyToScreen(const IBox& area) override;
  void CancelTextEntry() override { textEntry.reset(); }
  int ShowMessageDialog(const char* text, const char* caption, int type) override;
  IMenu* RunPopupMenu(IMenu& menu, const IBox& anchor) override;
  void OpenTextEntry(IControl& control, const ITextStyle& style, const IBox& box, const char* text,
                     const IParameter* parameter) override;
  void GetHostFolder(ITextBuf& folder) override;
  void GetModuleFolder(ITextBuf& folder) override;
  void GetDesktopFolder(ITextBuf& folder) override;
  void GetUserDataFolder(ITextBuf& folder) override;
  void AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                      const char* extensions) override;
  /// Nothing in the plug-in asks for a colour, so the dialog is always cancelled.
  bool AskForColour(IArgb& /*colour*/, const char* /*title*/) override { return false; }
  bool OpenWebPage(const char* address, const char* title, const char* confirmText,
                   const char* errorText) override;
  /// The window's handle is that of its parent.
  void* CreateEditorWindow(void* parent) override;
  void DestroyEditorWindow() override;
  void* EditorWindowHandle() const override { return window_; }
  void ReservedPlatformHook() override {}
  std::unique_ptr<KitBitmap> LoadResourceImage(int resourceId, const char* name) override;
  std::unique_ptr<KitCachedFont> CreateSystemFont(const ITextStyle& style) override;

 private:
  void* window_ = nullptr;
};
