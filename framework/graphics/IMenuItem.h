#pragma once

#include <cstdint>

#include "framework/ITextBuf.h"

class IMenu;

/// Bits, combined with |.
enum class EMenuItemFlag : int32_t {
  None = 0,
  Grayed = 1,
  Disabled = 2,
  Checked = 4,
  Separator = 8,
};

constexpr EMenuItemFlag operator|(EMenuItemFlag a, EMenuItemFlag b) {
  return static_cast<EMenuItemFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// One line of a popup menu.
class IMenuItem {
 public:
  /// The item does not own its submenu, which must stay alive while the menu is shown.
  explicit IMenuItem(const char* text, EMenuItemFlag flags = EMenuItemFlag::None,
                     IMenu* submenu = nullptr);

  const char* GetText() const { return text_.Get(); }
  IMenu* GetSubmenu() const { return submenu_; }
  bool HasFlag(EMenuItemFlag flag) const;
  void MarkChecked(bool checked);

 private:
  ITextBuf text_;
  IMenu* submenu_;
  int32_t flags_;
};
