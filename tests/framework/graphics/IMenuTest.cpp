#include <gtest/gtest.h>

#include <string>

#include "framework/graphics/IMenu.h"

namespace {

std::string LabelsOf(const IMenu& menu) {
  std::string labels;
  for (int i = 0; i < menu.GetItemCount(); ++i) labels += menu.ItemLabel(i) + "|";
  return labels;
}

TEST(IMenu, ClampsTheIndexOfAnInsertionAndLeavesSubmenusToTheirOwner) {
  IMenu submenu;
  submenu.InsertTextItem("inner");
  {
    IMenu menu;
    menu.InsertTextItem("b");
    menu.InsertTextItem("d", 100);
    menu.InsertTextItem("a", -5);
    menu.InsertSubmenuItem("c", 2, &submenu);
    menu.AppendSubmenuItem("e", &submenu);
    EXPECT_EQ(LabelsOf(menu), "a|b|c|d|e|");
    EXPECT_EQ(menu.ItemAt(2)->GetSubmenu(), &submenu);
    EXPECT_STREQ(menu.ItemText(5), "");
  }
  EXPECT_EQ(LabelsOf(submenu), "inner|");
}

TEST(IMenu, NumbersItsItemsCountingSeparators) {
  IMenu menu;
  menu.InsertSeparator();
  menu.InsertTextItem("100%s");
  const struct {
    int numbering;
    const char* label;
  } cases[] = {{0, "100%s"},      {1, "2: 100%s"},   {2, "02: 100%s"},
               {3, "002: 100%s"}, {4, "002: 100%s"}, {-1, "002: 100%s"}};
  for (const auto& c : cases) {
    menu.SetNumbering(static_cast<EMenuNumbering>(c.numbering));
    EXPECT_EQ(menu.ItemLabel(1), c.label);
  }
}

TEST(IMenu, ChecksOneItemWithoutTouchingOtherFlags) {
  IMenu menu;
  const IMenuItem* const first =
      menu.InsertTextItem("a", IMenu::kAppend, EMenuItemFlag::Grayed | EMenuItemFlag::Checked);
  menu.InsertTextItem("b");

  menu.CheckOnly(1);
  EXPECT_FALSE(menu.ItemIsChecked(0));
  EXPECT_TRUE(menu.ItemIsChecked(1));
  EXPECT_TRUE(first->HasFlag(EMenuItemFlag::Grayed));
  menu.CheckOnly(2);
  EXPECT_FALSE(menu.ItemIsChecked(1));
  EXPECT_FALSE(menu.SetItemChecked(2, true));
}

}  // namespace
