#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Product.h"
#include "platform/imaging/KitBitmap.h"
#include "plugin/ParameterId.h"
#include "tests/support/TestBinding.h"
#include "tests/support/WindowlessEditor.h"

/// The whole plug-in, with a user who clicks in its editor and reads what is drawn there.
class EditorFixture : public testing::Test {
 protected:
  double ValueOf(int parameter) const { return plug.ParameterAt(parameter)->GetValue(); }

  /// As a host's automation does.
  void Automate(int parameter, double value) {
    const IMutexGuard guard(plug.GetLock());
    plug.ParameterAt(parameter)->SetValue(value);
    editor.PushParameterToControls(parameter, value, /*isNormalized=*/false);
    plug.HandleParameterChange(parameter);
  }

  /// A tenth of a second, with a steady level at each input.
  void Play(double leftLevel = 0, double rightLevel = 0) {
    constexpr int kFrames = 4410;
    Play(std::vector<double>(kFrames, leftLevel), std::vector<double>(kFrames, rightLevel));
  }

  /// One block, which the plug-in renders over its input.
  void Play(std::vector<double> left, std::vector<double> right) {
    double* const buffers[] = {left.data(), right.data()};
    const IMutexGuard guard(plug.GetLock());
    plug.BindInputBuffers(0, 2, buffers);
    plug.BindOutputBuffers(0, 2, buffers);
    plug.ProcessAttachedBlock(static_cast<int>(left.size()));
  }

  /// The parameters whose controls are in a state.
  std::vector<int> ParametersThat(bool (IControl::*isSo)() const) const {
    std::vector<int> parameters;
    for (int i = 0; i < editor.GetControlCount(); ++i) {
      const IControl& control = *editor.ControlAt(i);
      if (control.GetParamIndex() >= 0 && (control.*isSo)()) {
        parameters.push_back(control.GetParamIndex());
      }
    }
    return parameters;
  }

  /// Redraws, then reads cells of the pixel font from a corner on, without the closing blanks.
  std::string Read(int x, int y, int cells) {
    editor.Redraw();
    std::string text;
    for (int i = 0; i < cells; ++i) text += ReadCell(x + 6 * i, y);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  const std::unique_ptr<DrovaBase> instance = CreatePlugInstance();
  TestBinding& plug = dynamic_cast<TestBinding&>(*instance);
  WindowlessEditor& editor = WindowlessEditor::Of(plug);

 private:
  /// No glyph reaches a cell's last column, so that shows the ground.
  char ReadCell(int left, int top) const {
    const KitBitmap& font = *editor.LoadImageStrip(103, "resources/img/zs_font.png").image;
    for (int glyph = 0; glyph < 95; ++glyph) {
      bool matches = true;
      for (int y = 2; matches && y < 11; ++y) {
        const int ground = editor.ReadPixel(left + 5, top + y).red;
        for (int x = 0; x < 5; ++x) {
          const bool inked = std::abs(editor.ReadPixel(left + x, top + y).red - ground) > 40;
          matches = matches && inked == (font.Row(y)[6 * glyph + x] >> 24 != 0);
        }
      }
      if (matches) return static_cast<char>(' ' + glyph);
    }
    return '\x7F';
  }
};
