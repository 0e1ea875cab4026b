/*
 * Builds a menu's item list and answers questions about it. The insertion methods all end in
 * InsertItem, which hands the item to items_ and answers a plain pointer to it. Queries and check
 * marks accept an index outside the menu and then find no item.
 */
#include "framework/graphics/IMenu.h"

#include "framework/Text.h"

IMenu::IMenu(EMenuNumbering numbering) { SetNumbering(numbering); }

IMenuItem* IMenu::InsertItem(std::unique_ptr<IMenuItem> item, int index) {
  return items_.InsertAt(index == kAppend ? GetItemCount() : index, std::move(item));
}

IMenuItem* IMenu::InsertTextItem(const char* text, int index, EMenuItemFlag flags) {
  return InsertItem(std::make_unique<IMenuItem>(text, flags), index);
}

IMenuItem* IMenu::InsertSubmenuItem(const char* text, int index, IMenu* submenu) {
  return InsertItem(std::make_unique<IMenuItem>(text, EMenuItemFlag::None, submenu), index);
}

IMenuItem* IMenu::AppendSubmenuItem(const char* text, IMenu* submenu) {
  return InsertSubmenuItem(text, kAppend, submenu);
}

IMenuItem* IMenu::InsertSeparator(int index) {
  return InsertTextItem("", index, EMenuItemFlag::Separator);
}

const char* IMenu::ItemText(int index) const {
  const IMenuItem* const item = ItemAt(index);
  return item ? item->GetText() : "";
}

std::string IMenu::ItemLabel(int index) const {
  if (numbering_ == EMenuNumbering::None) return ItemText(index);
  char prefix[16];
  // The numbering's own value is the field width, so the enumerators must keep their order: with
  // TwoDigits, index 4 gives "05: ". Longer numbers are not cut.
  FormatText(prefix, "%0*d: ", static_cast<int>(numbering_), index + 1);
  return std::string(prefix) + ItemText(index);
}

void IMenu::SetNumbering(EMenuNumbering numbering) {
  if (numbering >= EMenuNumbering::None && numbering <= EMenuNumbering::ThreeDigits) {
    numbering_ = numbering;
  }
}

bool IMenu::SetItemChecked(int index, bool checked) {
  IMenuItem* const item = items_.Get(index);
  if (item) item->MarkChecked(checked);
  return item != nullptr;
}

void IMenu::CheckOnly(int index) {
  // Visits all the items, so an index outside the menu clears every check mark.
  for (int i = 0; i < GetItemCount(); ++i) SetItemChecked(i, i == index);
}

bool IMenu::ItemIsChecked(int index) const {
  const IMenuItem* const item = ItemAt(index);
  return item && item->HasFlag(EMenuItemFlag::Checked);
}
