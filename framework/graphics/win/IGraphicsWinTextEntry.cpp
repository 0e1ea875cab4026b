#include <utility>

#include "framework/IParameter.h"
#include "framework/graphics/win/IGraphicsWin.h"
#include "framework/graphics/win/WindowsSupport.h"

namespace {

constexpr INT_PTR kEntryBoxId = 99;
constexpr int kEnteredTextSize = 32;
/// The notification code of a command that comes from an accelerator key.
constexpr WORD kAcceleratorCommand = 1;

DWORD AlignmentStyle(ETextAlign align) {
  if (align == ETextAlign::Near) return ES_LEFT;
  return align == ETextAlign::Far ? ES_RIGHT : ES_CENTER;
}

HFONT CreateEntryFont(const ITextStyle& style) {
  LOGFONTA font{};
  font.lfHeight = style.size;
  font.lfWeight = style.style == EFontStyle::Bold ? FW_BOLD : FW_DONTCARE;
  font.lfItalic = style.style == EFontStyle::Italic;
  CopyText(font.lfFaceName, style.face);
  return CreateFontIndirectA(&font);
}

bool AcceptsCharacter(const IParameter* parameter, WPARAM character) {
  // Enter has already asked for the commit. Its character would replace the selected text.
  if (character == '\r') return false;
  if (!parameter) return true;
  if (character == '.') return parameter->GetKind() == EParamKind::Double;
  return (character >= '0' && character <= '9') || character == '-' || character == '+' ||
         character == '\b';
}

bool IsEnterPress(UINT id, WPARAM wParam) { return id == WM_KEYDOWN && wParam == VK_RETURN; }

bool IsEscapePress(UINT id, WPARAM wParam) { return id == WM_KEYDOWN && wParam == VK_ESCAPE; }

}  // namespace

void IGraphicsWin::OpenTextEntry(IControl& control, const ITextStyle& style, const IBox& box,
                                 const char* text, const IParameter* parameter) {
  if (!window_ || entry_.box) return;
  const HWND entryBox = CreateWindowExA(
      0, "EDIT", text, WS_CHILD | WS_VISIBLE | ES_MULTILINE | AlignmentStyle(style.align), box.left,
      box.top, box.Width() + 1, box.Height() + 1, window_, reinterpret_cast<HMENU>(kEntryBoxId),
      instance_, nullptr);
  if (!entryBox) return;

  entry_ = {
      .box = entryBox, .font = CreateEntryFont(style), .control = &control, .parameter = parameter};
  SendMessageA(entryBox, WM_SETFONT, reinterpret_cast<WPARAM>(entry_.font), FALSE);
  SendMessageA(entryBox, EM_SETSEL, 0, -1);
  SendMessageA(entryBox, EM_LIMITTEXT, control.GetTextEntryLimit(), 0);
  // Before the box is subclassed, so that this first focus does not stop the editor's painting.
  SetFocus(entryBox);
  entry_.boxProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(entryBox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TextEntryProc)));
}

LRESULT CALLBACK IGraphicsWin::TextEntryProc(HWND box, UINT id, WPARAM wParam, LPARAM lParam) {
  IGraphicsWin* const editor = EditorOf(GetParent(box));
  if (!editor || editor->entry_.box != box) return DefWindowProcA(box, id, wParam, lParam);
  return editor->HandleEntryMessage(id, wParam, lParam);
}

LRESULT IGraphicsWin::HandleEntryMessage(UINT id, WPARAM wParam, LPARAM lParam) {
  HideTooltip();
  if (IsEnterPress(id, wParam) || (id == WM_COMMAND && HIWORD(wParam) == kAcceleratorCommand)) {
    entryState_ = ETextEntryState::CommitRequested;
    return 0;
  }
  // Kept from the box, which in a host that runs its keys through the dialog manager would ask
  // its parent, the editor window, to close.
  if (IsEscapePress(id, wParam)) {
    entryState_ = ETextEntryState::CancelRequested;
    return 0;
  }
  if (id == WM_CHAR && !AcceptsCharacter(entry_.parameter, wParam)) return 0;
  if (id == WM_SETFOCUS) entryState_ = ETextEntryState::Focused;
  if (id == WM_KILLFOCUS) entryState_ = ETextEntryState::CancelRequested;

  // A host's dialog would keep Enter for its default button.
  const auto* const asked = id == WM_GETDLGCODE ? reinterpret_cast<const MSG*>(lParam) : nullptr;
  const bool wantsKey = asked && !entry_.parameter && IsEnterPress(asked->message, asked->wParam);
  const LRESULT answer = CallWindowProcA(entry_.boxProcedure, entry_.box, id, wParam, lParam);
  return wantsKey ? answer | DLGC_WANTMESSAGE : answer;
}

LRESULT IGraphicsWin::ColourEntry(HDC context) const {
  if (!entry_.control) return 0;
  const ITextStyle& style = entry_.control->GetTextStyle();
  SetTextColor(context, ToColourWord(style.entryText));
  SetBkColor(context, ToColourWord(style.entryBackground));
  SetBkMode(context, OPAQUE);
  SetDCBrushColor(context, ToColourWord(style.entryBackground));
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

void IGraphicsWin::AdvanceEntryState() {
  const ETextEntryState state = std::exchange(entryState_, ETextEntryState::Idle);
  if (state == ETextEntryState::CommitRequested) CommitTextEntry();
  if (state == ETextEntryState::CancelRequested) CloseTextEntry();
}

void IGraphicsWin::CommitTextEntry() {
  char text[kEnteredTextSize] = "";
  GetWindowTextA(entry_.box, text, kEnteredTextSize);
  // The box goes first: what the text sets off may run a message loop, or close the editor.
  const TextEntry entry = entry_;
  CloseTextEntry();
  if (entry.parameter) {
    ApplyEnteredText(*entry.control, entry.parameter, text);
  } else {
    entry.control->AcceptEnteredText(text);
  }
}

void IGraphicsWin::CloseTextEntry() {
  entryState_ = ETextEntryState::Idle;
  if (!entry_.box) return;
  const TextEntry entry = std::exchange(entry_, {});
  SetWindowLongPtrA(entry.box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.boxProcedure));
  DestroyWindow(entry.box);
  DeleteObject(entry.font);
  // Whatever the control drew meanwhile has not reached the screen.
  Invalidate(entry.control->GetDrawBox());
}
