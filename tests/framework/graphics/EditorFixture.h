#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/imaging/KitMemBitmap.h"
#include "tests/support/TestBinding.h"
#include "tests/support/WindowlessEditor.h"

using Log = std::vector<std::string>;
using Calls = std::vector<HostCall>;

enum { kLevel, kPitch, kMode, kEnable, kParameterCount };

inline constexpr IBox kWholeEditor{0, 0, 100, 100};
inline constexpr IMouseKeys kLeft = WindowlessEditor::kLeft;
inline constexpr IMouseKeys kRight = WindowlessEditor::kRight;

inline HostCall Begin(int index) { return {TestBinding::BeginEdit, index}; }
inline HostCall Value(int index, double value) { return {TestBinding::Value, index, value}; }
inline HostCall End(int index) { return {TestBinding::EndEdit, index}; }

/// A control that notes, under its name, what the editor asks of it.
class Probe : public IControl {
 public:
  Probe(DrovaBase* plug, Log& log, const char* name, IBox box, int paramIndex)
      : IControl(plug, box, paramIndex), log_(log), name_(name) {}

  void HandleMouseDown(int x, int y, const IMouseKeys& keys) override {
    Note("down");
    IControl::HandleMouseDown(x, y, keys);
  }
  void HandleMouseUp(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override { Note("up"); }
  void HandleMouseDrag(int /*x*/, int /*y*/, int dx, int dy, const IMouseKeys& /*keys*/) override {
    Note("drag " + std::to_string(dx) + "," + std::to_string(dy));
  }
  bool HandleKey(int /*x*/, int /*y*/, EKeyCode key) override {
    Note("key");
    return key == EKeyCode::Space;
  }
  void HandleMouseOver(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override { Note("over"); }
  void HandleMouseLeave() override { Note("leave"); }
  bool Render(IGraphics& /*graphics*/) override {
    log_.push_back(name_);
    return true;
  }

 private:
  void Note(const std::string& event) { log_.push_back(name_ + " " + event); }

  Log& log_;
  std::string name_;
};

/// A plug-in with one parameter of each kind, and an editor without controls.
class EditorFixture : public testing::Test {
 protected:
  explicit EditorFixture(EApiKind api = EApiKind::Standalone)
      : plug({.parameterCount = kParameterCount, .channelIO = "2-2", .presetCount = 1}, api),
        editor(BindEditor(plug)) {}

  template <typename Control, typename... Arguments>
  Control& Add(Arguments&&... arguments) {
    auto control = std::make_unique<Control>(&plug, std::forward<Arguments>(arguments)...);
    Control& added = *control;
    editor.AddControl(std::move(control));
    return added;
  }

  Probe& AddProbe(const char* name, IBox box, int paramIndex = kNoParameter) {
    return Add<Probe>(log, name, box, paramIndex);
  }

  /// An opaque strip whose frames carry their number as their blue channel. See FrameAt.
  IBitmapRef MakeStrip(int frameWidth, int frameHeight, int frames, bool horizontal = false) {
    const int width = horizontal ? frameWidth * frames : frameWidth;
    const int height = horizontal ? frameHeight : frameHeight * frames;
    KitBitmap& image = *images_.emplace_back(std::make_unique<KitMemBitmap>(width, height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        image.Row(y)[x] = 0xFF000001 + (horizontal ? x / frameWidth : y / frameHeight);
      }
    }
    return {&image, width, height, frames, horizontal};
  }

  /// 0 where no strip was drawn.
  int FrameAt(int x, int y) const { return editor.ReadPixel(x, y).blue; }

  /// The smallest box around all that is not black.
  IBox Ink() const {
    IBox ink;
    for (int y = 0; y < editor.GetHeight(); ++y) {
      for (int x = 0; x < editor.GetWidth(); ++x) {
        if (editor.ReadPixel(x, y).Pack() << 8 != 0) ink = ink.Union({x, y, x + 1, y + 1});
      }
    }
    return ink;
  }

  /// Draws the controls afresh on black, and leaves the whole editor as the area being redrawn.
  void Repaint() {
    editor.PaintBox(IArgb::Black, kWholeEditor);
    if (editor.GetControlCount() == 0) editor.AttachBackdropPanel(IArgb::Black);
    editor.RedrawArea(kWholeEditor);
  }

  Log TakeLog() { return std::exchange(log, {}); }
  Calls TakeCalls() { return std::exchange(plug.calls, {}); }

  Log log;
  TestBinding plug;
  WindowlessEditor& editor;

 private:
  static WindowlessEditor& BindEditor(DrovaBase& owner) {
    owner.ParameterAt(kLevel)->SetupDouble("Level", 0, -10, 10, 0.1, "dB");
    owner.ParameterAt(kPitch)->SetupDouble("Pitch", 0, 0, 1600, 1, "Hz", "", 2);
    owner.ParameterAt(kEnable)->SetupBool("Enable", false);
    IParameter& mode = *owner.ParameterAt(kMode);
    mode.SetupEnum("Mode", 1, 3);
    for (const char* text : {"low", "mid", "high"}) mode.AddValueText(mode.CountValueTexts(), text);
    owner.BindGraphics(CreateGraphicsForPlug(owner, kWholeEditor.right, kWholeEditor.bottom, 0));
    return WindowlessEditor::Of(owner);
  }

  std::vector<std::unique_ptr<KitBitmap>> images_;
};
