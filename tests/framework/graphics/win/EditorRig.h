#pragma once

#include <string>
#include <vector>

#include "framework/ModuleHandle.h"
#include "framework/graphics/IBitmapControl.h"
#include "framework/graphics/win/IGraphicsWin.h"
#include "platform/imaging/KitMemBitmap.h"
#include "platform/imaging/Shapes.h"
#include "tests/support/HostWindow.h"
#include "tests/support/TestBinding.h"

/// A box of red, as bright as its value, that notes the input it gets.
class Swatch : public IControl {
 public:
  Swatch(DrovaBase* plug, IBox box, int paramIndex) : IControl(plug, box, paramIndex) {
    SetPromptingDisabled(false);
  }

  using IControl::CommitValue;

  bool Render(IGraphics& graphics) override {
    return graphics.PaintBox({255, static_cast<int>(GetValue() * 200), 0, 0}, GetDrawBox());
  }
  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override {
    Note(keys.alt ? "alt down" : keys.shift ? "shift down" : "down", x, y);
    IControl::HandleMouseDown(x, y, keys);
  }
  void HandleMouseUp(int x, int y, const IMouseKeys&) override { Note("up", x, y); }
  void HandleMouseDrag(int x, int y, int, int, const IMouseKeys&) override { Note("drag", x, y); }
  void HandleDoubleClick(int x, int y, const IMouseKeys&) override { Note("double", x, y); }
  void HandleWheel(int x, int y, const IMouseKeys&, int notches) override {
    Note("wheel " + std::to_string(notches), x, y);
  }
  bool HandleKey(int x, int y, EKeyCode key) override {
    Note("key " + std::to_string(static_cast<int>(key)), x, y);
    return key != EKeyCode::Space;
  }
  void AcceptEnteredText(const char* text) override { events.emplace_back(text); }

  std::vector<std::string> events;

 private:
  void Note(const std::string& what, int x, int y) {
    events.push_back(what + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

/// A plug-in with a blue editor of 200 x 100 that is open in a window of its own. The swatches
/// stand side by side, from (10, 10) to (60, 30) and from (70, 10) to (120, 30).
class EditorRig : public TestBinding {
 public:
  static constexpr int kGain = 0;
  static constexpr int kMode = 1;

  explicit EditorRig(EApiKind api = EApiKind::Standalone, int x = 20)
      : TestBinding({.parameterCount = 2, .channelIO = "1-1", .presetCount = 1}, api),
        host(300, 200, x, 30) {
    ParameterAt(kGain)->SetupDouble("Gain", 0, -10, 10, 0.1);
    ParameterAt(kMode)->SetupEnum("Mode", 0, 3);
    int value = 0;
    for (const char* text : {"Up", "Down", "Still"}) {
      ParameterAt(kMode)->AddValueText(value++, text);
    }

    SetModuleHandle(GetModuleHandleA(nullptr));
    auto graphics = CreateGraphicsForPlug(*this, 200, 100, 0);
    editor = static_cast<IGraphicsWin*>(graphics.get());
    imaging::FillRectangle(backdrop_, {0, 0, 200, 100}, IArgb::Blue.Pack(), {});
    editor->AddControl(std::make_unique<IBitmapControl>(this, 0, 0, kNoParameter,
                                                        IBitmapRef{&backdrop_, 200, 100}));
    gain = AddSwatch({10, 10, 60, 30}, kGain);
    mode = AddSwatch({70, 10, 120, 30}, kMode);
    BindGraphics(std::move(graphics));
    editor->SetFullOverlapRedraw(false);
    editor->CreateEditorWindow(host.Get());
  }
  ~EditorRig() override { ReleaseEditor(); }

  HWND Window() const { return static_cast<HWND>(editor->EditorWindowHandle()); }
  HWND EntryBox() const { return GetDlgItem(Window(), 99); }
  /// What the redraw timer sends.
  void Tick() const { SendMessageA(Window(), WM_TIMER, 2, 0); }
  void RightClick(int x, int y) const {
    SendMouse(Window(), WM_RBUTTONDOWN, x, y, MK_RBUTTON);
    SendMouse(Window(), WM_RBUTTONUP, x, y);
  }
  /// Waits for the real timer to bring the colour to the screen.
  bool Shows(int x, int y, COLORREF colour) const {
    return PumpUntil([&] { return ScreenColourAt(Window(), x, y) == colour; });
  }

  HostWindow host;
  IGraphicsWin* editor;
  Swatch* gain;
  Swatch* mode;

 private:
  Swatch* AddSwatch(const IBox& box, int paramIndex) {
    const int index = editor->AddControl(std::make_unique<Swatch>(this, box, paramIndex));
    return static_cast<Swatch*>(editor->ControlAt(index));
  }

  KitMemBitmap backdrop_{200, 100};
};

inline std::string TextOf(HWND window) {
  char text[MAX_PATH] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

/// The visible top-level window of that class that this thread has, or null.
inline HWND FindOwnWindow(const char* className) {
  HWND window = nullptr;
  while ((window = FindWindowExA(nullptr, window, className, nullptr))) {
    const bool own = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    if (own && IsWindowVisible(window)) break;
  }
  return window;
}
