/*
 * Shows an IMenu tree as a native popup and turns the user's choice back into a menu and an index.
 * BuildNativeMenu numbers the items as it copies the tree, TrackMenu yields the chosen number, and
 * LocateMenuItem repeats the walk to find its holder. Both walks must count items and enter
 * submenus in the same order, or a number would lead to the wrong item.
 */
#include <optional>
#include <string>

#include "framework/graphics/IMenu.h"
#include "framework/graphics/win/IGraphicsWin.h"

namespace {

/// Windows would swallow a single ampersand, as in "R&B", and underline the letter behind it.
std::string NativeLabel(const IMenu& menu, int index) {
  std::string label;
  for (const char character : menu.ItemLabel(index)) {
    label.append(character == '&' ? 2 : 1, character);
  }
  return label;
}

UINT NativeFlags(const IMenuItem& item) {
  return MF_STRING | (item.HasFlag(EMenuItemFlag::Grayed) ? MF_GRAYED : 0) |
         (item.HasFlag(EMenuItemFlag::Disabled) ? MF_DISABLED : 0) |
         (item.HasFlag(EMenuItemFlag::Checked) ? MF_CHECKED : 0);
}

// BuildNativeMenu gives a separator's submenu no numbers, so the search must pass over it too.
IMenu* ShownSubmenu(const IMenuItem& item) {
  return item.HasFlag(EMenuItemFlag::Separator) ? nullptr : item.GetSubmenu();
}

/// The choice is read from the posted command, since number 0 as a result would mean none.
std::optional<int> TrackMenu(HMENU menu, HWND owner, POINT at) {
  ClientToScreen(owner, &at);
  MSG command;
  // PeekMessageA can return WM_QUIT whatever the filter, hence the second look at the message. A
  // menu command has a high word of zero, so wParam is then the bare number.
  if (TrackPopupMenu(menu, TPM_LEFTBUTTON, at.x, at.y, 0, owner, nullptr) &&
      PeekMessageA(&command, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE) &&
      command.message == WM_COMMAND && command.wParam <= MAXWORD) {
    return static_cast<int>(command.wParam);
  }
  return std::nullopt;
}

}  // namespace

IMenu* IGraphicsWin::RunPopupMenu(IMenu& menu, const IBox& anchor) {
  EndMouseCapture();
  int nextNumber = 0;
  const HMENU nativeMenu = window_ ? BuildNativeMenu(menu, nextNumber) : nullptr;
  if (!nativeMenu) return nullptr;
  const std::optional<int> number = TrackMenu(nativeMenu, window_, {anchor.left, anchor.bottom});
  DestroyMenu(nativeMenu);
  Invalidate({0, 0, GetWidth(), GetHeight()});

  int index = 0;
  int counter = 0;
  IMenu* const holder = number ? LocateMenuItem(*number, index, counter, menu) : nullptr;
  if (holder) holder->SetChosenIndex(index);
  return holder;
}

// Reserves numbers for the whole menu before any submenu takes its own. If the second of three
// items opens a submenu of two, the menu has 0 to 2 and the submenu 3 and 4.
HMENU IGraphicsWin::BuildNativeMenu(const IMenu& menu, int& nextNumber) {
  const HMENU nativeMenu = CreatePopupMenu();
  const int first = nextNumber;
  nextNumber += menu.GetItemCount();
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    const IMenuItem& item = *menu.ItemAt(i);
    const std::string label = NativeLabel(menu, i);
    if (item.HasFlag(EMenuItemFlag::Separator)) {
      AppendMenuA(nativeMenu, MF_SEPARATOR, 0, nullptr);
    } else if (!item.GetSubmenu()) {
      AppendMenuA(nativeMenu, NativeFlags(item), first + i, label.c_str());
    } else if (const HMENU submenu = BuildNativeMenu(*item.GetSubmenu(), nextNumber)) {
      AppendMenuA(nativeMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), label.c_str());
    }
  }
  return nativeMenu;
}

// For number 4 in that example the outer menu raises counter only to 3; the submenu then starts at
// 3 and raises it to 5, so index becomes 1.
IMenu* IGraphicsWin::LocateMenuItem(int number, int& index, int& counter, IMenu& menu) {
  const int first = counter;
  counter += menu.GetItemCount();
  if (number < counter) {
    index = number - first;
    return &menu;
  }
  for (int i = 0; i < menu.GetItemCount(); ++i) {
    IMenu* const submenu = ShownSubmenu(*menu.ItemAt(i));
    if (!submenu) continue;
    if (IMenu* const holder = LocateMenuItem(number, index, counter, *submenu)) return holder;
  }
  return nullptr;
}
