#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>

#include "framework/ITextBuf.h"
#include "framework/graphics/IGraphics.h"

/// Where the text-entry box stands. It closes at the redraw tick after a request.
enum class ETextEntryState : int32_t { Idle, Focused, Painted, CancelRequested, CommitRequested };

/// The editor object on Windows: a child of the host's window that a timer repaints from the back
/// buffer, with the system's menus and dialogs. Those are modal, and the host may close the window
/// while they run. [editor thread], but for construction and LoadResourceImage.
class IGraphicsWin : public IGraphics {
 public:
  using IGraphics::IGraphics;
  ~IGraphicsWin() override;

  /// The module that holds the images and owns the window class. Before anything else.
  void SetModuleInstance(HINSTANCE instance) { instance_ = instance; }

  // ---- The window (IGraphicsWin.cpp) ----

  /// A window that is already open moves to the new parent, and keeps its place on the screen.
  void* CreateEditorWindow(void* parent) override;
  void DestroyEditorWindow() override;
  void* EditorWindowHandle() const override { return window_; }
  bool HasOpenWindow() const override { return window_ != nullptr; }
  const char* DrawingBackendName() const override { return "Windows GDI"; }
  /// Only while a paint message is handled.
  bool CopyToScreen(const IBox& area) override;
  void SetEditorSize(int width, int height) override;
  void ConcealCursor() override;
  /// The pointer comes back where it was concealed.
  void RevealCursor() override;
  void ReservedPlatformHook() override {}
  /// The window's rectangle on the screen, less a frame and a title bar. Empty without a window.
  IBox FrameInnerBox() const;
  void RetitleWindow(const char* title);

  // ---- The text-entry box (IGraphicsWinTextEntry.cpp) ----

  void OpenTextEntry(IControl& control, const ITextStyle& style, const IBox& box, const char* text,
                     const IParameter* parameter) override;
  void CancelTextEntry() override { entryState_ = ETextEntryState::CancelRequested; }

  // ---- Popup menus (IGraphicsWinMenus.cpp) ----

  IMenu* RunPopupMenu(IMenu& menu, const IBox& anchor) override;
  /// Every item of the tree takes one command number: first a menu's own, then its submenus'.
  static HMENU BuildNativeMenu(const IMenu& menu, int& nextNumber);
  /// The menu that holds the item with that number, or null. `counter` starts at 0.
  static IMenu* LocateMenuItem(int number, int& index, int& counter, IMenu& menu);

  // ---- Dialogs (IGraphicsWinDialogs.cpp) ----

  /// `extensions` is a list like "fxp fxb", whose first is the default.
  void AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                      const char* extensions) override;
  bool AskForColour(IArgb& colour, const char* title) override;
  int ShowMessageDialog(const char* text, const char* caption, int type) override;
  /// The host's window at the top of the editor's, or one like it once that has gone; else null.
  HWND FindTopWindow();

  // ---- Other services of the system (IGraphicsWinSystem.cpp) ----

  /// These two end in a backslash. All four are empty when the system cannot tell.
  void GetHostFolder(ITextBuf& folder) override;
  void GetModuleFolder(ITextBuf& folder) override;
  void GetDesktopFolder(ITextBuf& folder) override;
  void GetUserDataFolder(ITextBuf& folder) override;
  bool OpenWebPage(const char* address, const char* title, const char* confirmText,
                   const char* errorText) override;
  /// The name only says what kind of image it is.
  std::unique_ptr<KitBitmap> LoadResourceImage(int resourceId, const char* name) override;
  std::unique_ptr<KitCachedFont> CreateSystemFont(const ITextStyle& style) override;

 private:
  static constexpr UINT_PTR kRedrawTimerId = 2;

  /// The open text-entry box; all null while there is none.
  struct TextEntry {
    HWND box = nullptr;
    HFONT font = nullptr;
    WNDPROC boxProcedure = nullptr;
    IControl* control = nullptr;
    /// Null for free text.
    const IParameter* parameter = nullptr;
  };

  // IGraphicsWin.cpp
  void AcquireWindowClass();
  void ReleaseWindowClass();
  void HandleCreate(HWND window);
  void ForgetWindow();
  void Invalidate(const IBox& area);

  // IGraphicsWinMessages.cpp
  static IGraphicsWin* EditorOf(HWND window);
  static LRESULT CALLBACK EditorWindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT id, WPARAM wParam, LPARAM lParam);
  bool HandlePaint();
  void HandleRedrawTick();
  bool HandleKeyDown(WPARAM virtualKey);

  // IGraphicsWinMouse.cpp
  bool HandleMouseMessage(UINT id, WPARAM wParam, LPARAM lParam);
  void HandlePress(UINT id, WPARAM keyState, POINT at);
  void HandleRelease(POINT at, const IMouseKeys& keys);
  void HandleMove(POINT at, const IMouseKeys& keys);
  void HandleWheel(POINT onScreen, WPARAM wParam);
  void ForwardAutomationClick(UINT id, WPARAM keyState, POINT at);

  // IGraphicsWinTextEntry.cpp
  static LRESULT CALLBACK TextEntryProc(HWND box, UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT HandleEntryMessage(UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT ColourEntry(HDC context) const;
  void AdvanceEntryState();
  void CommitTextEntry();
  void CloseTextEntry();

  // IGraphicsWinTooltips.cpp
  void CreateTooltipWindow();
  void DestroyTooltipWindow();
  void SetTooltipText(const char* text);
  void ShowControlTooltip();
  void HideTooltip();

  // IGraphicsWinDialogs.cpp
  static BOOL CALLBACK MatchTopWindowProc(HWND window, LPARAM editor);

  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  bool usesWindowClass_ = false;
  /// The capture is being given up for a release, which the control is about to get.
  bool releasingCapture_ = false;
  bool cursorHidden_ = false;
  POINT savedCursor_{-1, -1};

  TextEntry entry_;
  ETextEntryState entryState_ = ETextEntryState::Idle;

  HWND tooltipWindow_ = nullptr;
  bool tooltipShown_ = false;
  int tooltipIndex_ = kNoControl;

  std::array<COLORREF, 16> customColours_{};
  HWND parent_ = nullptr;
  HWND topWindow_ = nullptr;
  ITextBuf topWindowClass_;
};
