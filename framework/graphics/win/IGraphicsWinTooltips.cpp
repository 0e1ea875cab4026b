/*
 * Keeps one native tooltip window for the editor and changes its text as the pointer rests on
 * different controls. HandleMove records the control in tooltipIndex_ and asks for a hover
 * message, which leads to ShowControlTooltip; presses, leaving and text entry lead to HideTooltip.
 * The editor window must exist before CreateTooltipWindow, since it is both owner and tool.
 */
#include <windows.h>

#include <commctrl.h>

#include <utility>

#include "framework/graphics/win/IGraphicsWin.h"

namespace {

/// The one tool covers the whole editor; its text follows the control under the pointer.
void SendTool(HWND tooltip, UINT id, HWND editor, const char* text) {
  TTTOOLINFOA tool{};
  // A host without a manifest has the older common controls, which refuse the full record.
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // The first flag says that uId is a window, the second lets the tooltip watch that window's
  // mouse messages by itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = editor;
  tool.uId = reinterpret_cast<UINT_PTR>(editor);
  tool.lpszText = const_cast<char*>(text ? text : "");
  SendMessageA(tooltip, id, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

void IGraphicsWin::CreateTooltipWindow() {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
  if (InitCommonControlsEx(&classes)) {
    tooltipWindow_ = CreateWindowExA(
        0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  }
  if (!tooltipWindow_) {
    SetTooltipsEnabled(false);
    return;
  }
  SetWindowPos(tooltipWindow_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendTool(tooltipWindow_, TTM_ADDTOOLA, window_, nullptr);
}

void IGraphicsWin::DestroyTooltipWindow() {
  if (tooltipWindow_) DestroyWindow(std::exchange(tooltipWindow_, nullptr));
  tooltipShown_ = false;
  tooltipIndex_ = kNoControl;
}

void IGraphicsWin::SetTooltipText(const char* text) {
  if (tooltipWindow_) SendTool(tooltipWindow_, TTM_UPDATETIPTEXTA, window_, text);
}

void IGraphicsWin::ShowControlTooltip() {
  const IControl* const control = ControlAt(tooltipIndex_);
  if (!control || !control->GetTooltip()) return;
  SetTooltipText(control->GetTooltip());
  tooltipShown_ = true;
}

void IGraphicsWin::HideTooltip() {
  // The flag spares a message to the tooltip when nothing is shown, which matters because
  // HandleEntryMessage calls this for every message.
  if (std::exchange(tooltipShown_, false)) SetTooltipText(nullptr);
}
