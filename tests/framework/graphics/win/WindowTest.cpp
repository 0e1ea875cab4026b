/*
 * Follows the editor's native window through its life: opening, painting, moving to another
 * parent, resizing and closing, also when the host destroys the parent first. Results are read
 * from the screen, from window sizes and from counts of windows and GDI objects. The gain control
 * shows its value as a shade of red, 200 times the normalised value, so 0.5 is seen as 100 and
 * 0.25 as 50. The window class is shared by all open editors and must be gone after the last one
 * closes.
 */
#include <gtest/gtest.h>

#include "framework/graphics/win/WindowsSupport.h"
#include "tests/framework/graphics/win/EditorRig.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

bool ClassIsRegistered() {
  WNDCLASSA info;
  return GetClassInfoA(GetModuleHandleA(nullptr), "DrovaWndClass", &info);
}

std::pair<int, int> SizeOf(HWND window) {
  const SIZE size = MeasureWindow(window);
  return {size.cx, size.cy};
}

/// Wine does not count a process's objects, so this asks the handle table about every slot.
int CountGdiObjects() {
  int count = 0;
  for (uintptr_t slot = 1; slot < 0x4000; ++slot) {
    count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
  }
  return count;
}

int CountOwnTopLevelWindows() {
  int count = 0;
  // The raised count doubles as the return value: it is never zero, which tells Windows to go on
  // to the next window.
  const WNDENUMPROC add = [](HWND, LPARAM total)
                              WINAPI -> BOOL { return ++*reinterpret_cast<int*>(total); };
  EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST(EditorWindow, TwoEditorsShowTheirOwnValuesAndShareTheClass) {
  EditorRig first;
  EditorRig second(EApiKind::Standalone, 330);
  EXPECT_EQ(first.host.FindEditor(), first.Window());
  EXPECT_EQ(SizeOf(first.Window()), std::pair(200, 100));
  EXPECT_TRUE(first.Shows(199, 99, kBlue));
  EXPECT_TRUE(first.Shows(10, 10, RGB(100, 0, 0)));

  second.editor->PushParameterToControls(EditorRig::kGain, 1, true);
  EXPECT_TRUE(second.Shows(59, 29, RGB(200, 0, 0)));
  EXPECT_TRUE(first.Shows(59, 29, RGB(100, 0, 0)));

  first.editor->DestroyEditorWindow();
  // The second editor still needs the class, so closing the first must not unregister it.
  EXPECT_TRUE(ClassIsRegistered());
  second.editor->PushParameterToControls(EditorRig::kGain, 0.25, true);
  EXPECT_TRUE(second.Shows(59, 29, RGB(50, 0, 0)));
  SendMessageA(second.Window(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(second.host.FindEditor());
  EXPECT_FALSE(ClassIsRegistered());
}

TEST(EditorWindow, APaintOfAnotherPartDoesNotSwallowAChange) {
  EditorRig rig;
  ASSERT_TRUE(rig.Shows(20, 20, RGB(100, 0, 0)));
  rig.gain->CommitValue(1);
  const RECT uncovered{150, 80, 160, 90};
  // Forces a paint that does not include the gain control while its change is still waiting. The
  // change must remain pending until the tick.
  RedrawWindow(rig.Window(), &uncovered, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  rig.Tick();
  EXPECT_EQ(ScreenColourAt(rig.Window(), 20, 20), RGB(200, 0, 0));
}

TEST(EditorWindow, OpeningAgainMovesTheOneWindowToTheNewParent) {
  EditorRig rig;
  const IBox place = rig.editor->FrameInnerBox();
  EXPECT_EQ(place, (IBox{20, 30, 214, 107}));
  const HostWindow other(300, 200, 5, 10);
  rig.editor->CreateEditorWindow(other.Get());
  EXPECT_FALSE(rig.host.FindEditor());
  EXPECT_EQ(other.FindEditor(), rig.Window());
  EXPECT_EQ(rig.editor->FrameInnerBox(), place);

  // A null parent closes the open window instead of leaving it where it was.
  EXPECT_FALSE(rig.editor->CreateEditorWindow(nullptr));
  EXPECT_FALSE(rig.editor->HasOpenWindow());
  EXPECT_FALSE(ClassIsRegistered());
}

TEST(EditorWindow, NoticesThatTheHostHasDestroyedItsParent) {
  EditorRig rig;
  rig.RightClick(20, 20);
  DestroyWindow(rig.host.Get());
  EXPECT_FALSE(rig.editor->HasOpenWindow());

  const HostWindow other;
  rig.editor->CreateEditorWindow(other.Get());
  EXPECT_TRUE(rig.Shows(20, 20, RGB(100, 0, 0)));
  rig.editor->DestroyEditorWindow();
  EXPECT_FALSE(ClassIsRegistered());
}

TEST(EditorWindow, OpeningAndClosingLeaksNothing) {
  const auto use = [] {
    EditorRig rig;
    rig.editor->SetTooltipsEnabled(true);
    const auto window = static_cast<HWND>(rig.editor->CreateEditorWindow(rig.host.Get()));
    rig.Tick();
    IBox box{0, 50, 200, 70};
    rig.editor->RenderText(rig.gain->GetTextStyle(), "Text", box);
    rig.RightClick(20, 20);
    const HWND entryBox = rig.EntryBox();
    const int windowsWhileOpen = CountOwnTopLevelWindows();
    rig.editor->DestroyEditorWindow();
    // The entry box is opened and left open on purpose, so closing the editor has to take it
    // along.
    EXPECT_TRUE(entryBox && !IsWindow(entryBox) && !IsWindow(window));
    EXPECT_EQ(CountOwnTopLevelWindows(), windowsWhileOpen - 1) << "the tooltip window";
    EXPECT_FALSE(ClassIsRegistered());
  };
  // One round beforehand lets anything that is created once and kept be counted in the baseline.
  use();
  const int objects = CountGdiObjects();
  for (int i = 0; i < 10; ++i) use();
  EXPECT_EQ(CountGdiObjects(), objects);

  // Proves that the counter notices even one extra object; without it, equal counts would mean
  // little.
  const HBRUSH probe = CreateSolidBrush(0);
  EXPECT_EQ(CountGdiObjects(), objects + 1) << "a leak would go unseen";
  DeleteObject(probe);
}

TEST(EditorWindow, ResizesItsParentsUnlessTheHostDoesThat) {
  for (const EApiKind api : {EApiKind::AAX, EApiKind::RTAS, EApiKind::VST3}) {
    EditorRig rig(api);
    const HWND panel = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 210, 110,
                                     rig.host.Get(), nullptr, nullptr, nullptr);
    rig.editor->CreateEditorWindow(panel);
    rig.RightClick(20, 20);
    // The editor goes from 200 by 100 to 240 by 90. Where parents follow, both change by the same
    // +40 and -10: the panel from 210 by 110 to 250 by 100, the host from 300 by 200 to 340 by
    // 190.
    rig.editor->SetEditorSize(240, 90);
    const bool follows = api == EApiKind::AAX;
    EXPECT_EQ(SizeOf(rig.Window()), std::pair(240, 90));
    EXPECT_EQ(SizeOf(panel), follows ? std::pair(250, 100) : std::pair(210, 110));
    EXPECT_EQ(SizeOf(rig.host.Get()), follows ? std::pair(340, 190) : std::pair(300, 200));
    EXPECT_FALSE(rig.EntryBox());

    UpdateWindow(rig.Window());
    EXPECT_FALSE(GetUpdateRect(rig.Window(), nullptr, FALSE)) << "it would repaint for ever";
  }
}

TEST(EditorWindow, GivesThePointerBackWhereItWasHiddenWhenItCloses) {
  EditorRig rig;
  SetCursorPos(700, 600);
  rig.editor->ConcealCursor();
  SetCursorPos(710, 620);
  rig.editor->ConcealCursor();
  // ShowCursor returns the new counter. Zero here means it stood at -1, so hiding twice lowered it
  // only once; the next line puts it back.
  EXPECT_EQ(ShowCursor(TRUE), 0);
  ShowCursor(FALSE);

  rig.editor->DestroyEditorWindow();
  POINT pointer;
  GetCursorPos(&pointer);
  EXPECT_EQ(std::pair(pointer.x, pointer.y), std::pair(700L, 600L));
  // An answer of -1 shows that closing had brought the counter back to 0, and the line after
  // restores that.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  ShowCursor(TRUE);
}

}  // namespace
