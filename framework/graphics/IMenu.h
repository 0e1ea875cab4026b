#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/IPtrList.h"
#include "framework/graphics/IMenuItem.h"

/// The least number of digits with which an item's position is shown before its text.
enum class EMenuNumbering : int32_t { None, OneDigit, TwoDigits, ThreeDigits };

/// A popup menu, described without the window system. IGraphics::RunPopupMenu shows it and writes
/// the user's choice back. Separators count as items everywhere.
class IMenu {
 public:
  /// As the index of an insertion. Any other index is clamped to the menu.
  static constexpr int kAppend = -1;

  explicit IMenu(EMenuNumbering numbering = EMenuNumbering::None);

  IMenuItem* InsertItem(std::unique_ptr<IMenuItem> item, int index = kAppend);
  IMenuItem* InsertTextItem(const char* text, int index = kAppend,
                            EMenuItemFlag flags = EMenuItemFlag::None);
  IMenuItem* InsertSubmenuItem(const char* text, int index, IMenu* submenu);
  IMenuItem* AppendSubmenuItem(const char* text, IMenu* submenu);
  IMenuItem* InsertSeparator(int index = kAppend);
  /// Leaves submenus alone.
  void DeleteItems() { items_.DeleteAll(); }

  int GetItemCount() const { return items_.GetSize(); }
  /// Null outside the menu.
  IMenuItem* ItemAt(int index) const { return items_.Get(index); }
  /// "" outside the menu.
  const char* ItemText(int index) const;
  /// The text as it is shown: behind the item's position, when the menu is numbered.
  std::string ItemLabel(int index) const;

  /// Ignores a value that names no numbering.
  void SetNumbering(EMenuNumbering numbering);

  /// Answers whether there is such an item.
  bool SetItemChecked(int index, bool checked);
  void CheckOnly(int index);
  bool ItemIsChecked(int index) const;

  /// -1 until the user has chosen one of this menu's own items.
  int GetChosenIndex() const { return chosenIndex_; }
  void SetChosenIndex(int index) { chosenIndex_ = index; }

 private:
  EMenuNumbering numbering_ = EMenuNumbering::None;
  int chosenIndex_ = -1;
  IPtrList<IMenuItem> items_;
};
