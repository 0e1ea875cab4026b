/*
 * Runs popup menus for real and steers them with queued key presses. Showing a menu blocks the
 * caller, so a ModalUser is set up first and acts from inside the menu's own message loop; the
 * result is read once the call returns. The fixture shares one rig and a two-level menu among the
 * tests, which cover the native menu that is built, the answer given for a choice and the edit
 * reported to the host.
 */
#include <gtest/gtest.h>

#include "framework/graphics/IMenu.h"
#include "framework/graphics/win/WindowsSupport.h"
#include "tests/framework/graphics/win/ModalUser.h"

namespace {

using enum HostCall::EKind;

class PopupMenu : public testing::Test {
 protected:
  PopupMenu() {
    inner.InsertTextItem("A");
    inner.InsertTextItem("B");
    outer.InsertTextItem("R&B");
    outer.AppendSubmenuItem("More", &inner);
    outer.InsertSeparator();
    outer.InsertTextItem("Off", IMenu::kAppend, EMenuItemFlag::Grayed | EMenuItemFlag::Checked);
  }

  IMenu* Choose(std::initializer_list<WPARAM> keys) {
    const ModalUser user(ModalUser::kMenu, [&](HWND popup) {
      // The popup opens at the left and bottom edges of the given area, 10 and 35, moved by the
      // editor's screen position of 20,30.
      const RECT place = WindowRectangle(popup);
      EXPECT_EQ(std::pair(place.left, place.top), std::pair(20L + 10, 30L + 35));
      ModalUser::PressKeys(rig.Window(), keys);
    });
    return rig.editor->RunPopupMenu(outer, {10, 15, 60, 35});
  }

  EditorRig rig;
  // The outer menu keeps a pointer to this one, so it is declared first and destroyed last.
  IMenu inner;
  IMenu outer{EMenuNumbering::TwoDigits};
};

TEST_F(PopupMenu, ShowsEachItemWithItsLabelAndState) {
  int nextNumber = 0;
  const HMENU menu = IGraphicsWin::BuildNativeMenu(outer, nextNumber);
  char label[32];
  GetMenuStringA(menu, 0, label, sizeof label, MF_BYPOSITION);
  // The ampersand is doubled because Windows would otherwise take it as the mark of a shortcut
  // letter and not show it.
  EXPECT_STREQ(label, "01: R&&B");
  EXPECT_TRUE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), UINT{MF_GRAYED | MF_CHECKED});
  // Numbers run on through submenus instead of starting again: B is only the second entry of its
  // own menu.
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 1), 1), 5U);
  DestroyMenu(menu);
}

TEST_F(PopupMenu, AnswersTheMenuThatHoldsTheChoice) {
  EXPECT_EQ(Choose({VK_DOWN, VK_ESCAPE}), nullptr);
  // The second down reaches "More", right opens it with "A" selected, and one more down selects
  // "B", index 1.
  EXPECT_EQ(Choose({VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}), &inner);
  EXPECT_EQ(inner.GetChosenIndex(), 1);
  EXPECT_EQ(outer.GetChosenIndex(), -1);
  EXPECT_EQ(Choose({VK_DOWN, VK_RETURN}), &outer);
  EXPECT_EQ(outer.GetChosenIndex(), 0);
}

TEST_F(PopupMenu, APickedValueReachesTheHostInsideOneEdit) {
  const ModalUser user(ModalUser::kMenu, [&](HWND) {
    ModalUser::PressKeys(rig.Window(), {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
  });
  SendMouse(rig.Window(), WM_RBUTTONDOWN, 80, 20, MK_RBUTTON);
  EXPECT_EQ(rig.calls, (std::vector<HostCall>{{BeginEdit, 1}, {Value, 1, 1.0}, {EndEdit, 1}}));
  EXPECT_FALSE(GetCapture());
}

TEST_F(PopupMenu, TheHostMayCloseTheEditorWhileItIsShown) {
  const ModalUser user(ModalUser::kMenu, [&](HWND) {
    // Destroys the window that owns the menu while its loop is still running; the edit must still
    // be closed, and without a value.
    rig.editor->DestroyEditorWindow();
    EndMenu();
  });
  SendMouse(rig.Window(), WM_RBUTTONDOWN, 80, 20, MK_RBUTTON);
  EXPECT_EQ(rig.calls, (std::vector<HostCall>{{BeginEdit, 1}, {EndEdit, 1}}));
  EXPECT_EQ(rig.editor->RunPopupMenu(outer, {}), nullptr);
}

}  // namespace
