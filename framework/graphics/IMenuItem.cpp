#include "framework/graphics/IMenuItem.h"

IMenuItem::IMenuItem(const char* text, EMenuItemFlag flags, IMenu* submenu)
    : text_(text), submenu_(submenu), flags_(static_cast<int32_t>(flags)) {}

bool IMenuItem::HasFlag(EMenuItemFlag flag) const {
  return (flags_ & static_cast<int32_t>(flag)) != 0;
}

void IMenuItem::MarkChecked(bool checked) {
  constexpr auto kChecked = static_cast<int32_t>(EMenuItemFlag::Checked);
  flags_ = checked ? flags_ | kChecked : flags_ & ~kChecked;
}
