/*
 * Builds the plug-in that the AAX tests load: the product's real parameters and presets under a
 * small editor, with processing simple enough to predict by hand. The constructor sets up
 * parameters first, then presets, then the editor whose controls refer to them.
 * `CreatePlugInstance` gives this class to the binding.
 */
#include "tests/framework/aax/ProbePlug.h"

#include "framework/Product.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/FactoryPresets.h"
#include "plugin/ParameterId.h"
#include "plugin/ParameterTable.h"
#include "plugin/editor/ZSPresetFunctionsMenu.h"
#include "tests/support/WindowlessEditor.h"

namespace {

// Shared by the constructor and `UseFileMenu`, so that the simulated click lands on the menu
// wherever it is placed.
constexpr IBox kFileMenu{100, 0, 150, 50};

// An invisible control that sends 1 on a press and 0 on a drag, so a test can tell the two
// gestures apart by value.
class Pad : public IControl {
 public:
  using IControl::IControl;

  bool Render(IGraphics& /*graphics*/) override { return true; }
  void HandleMouseDown(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) override {
    CommitValue(1);
  }
  void HandleMouseDrag(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/,
                       const IMouseKeys& /*keys*/) override {
    CommitValue(0);
  }
};

}  // namespace

ProbePlug::ProbePlug() : DrovaAAX(ProductInfo().config) {
  SetUpParameters(*this);
  MakeFactoryPresets(*this);
  auto graphics = CreateGraphicsForPlug(*this, 500, 520, 25);
  graphics->AddControl(std::make_unique<Pad>(this, IBox{0, 0, 50, 50}, kRate));
  graphics->AddControl(std::make_unique<Pad>(this, IBox{50, 0, 100, 50}));
  graphics->AddControl(
      std::make_unique<ZSPresetFunctionsMenu>(this, kFileMenu, IBitmapRef{}, nullptr, nullptr));
  DrovaBase::BindGraphics(std::move(graphics));
}

void ProbePlug::ProcessDoubleBlock(double** inputs, double** outputs, int frames) {
  // The first output is written before the first input is read again, so the outputs must not
  // share buffers with the inputs. Inputs 3 and 1 give 4 and 2, which shows up a swapped or lost
  // channel.
  for (int i = 0; i < frames; ++i) {
    outputs[0][i] = inputs[0][i] + inputs[1][i];
    outputs[1][i] = inputs[0][i] - inputs[1][i];
  }
}

void ProbeSession::UseFileMenu(ZSPresetFunctionsMenu::EFileItem item) const {
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  // Set before the click, because the menu takes its answer while the click is handled.
  editor.menuChoice = item;
  editor.Click(kFileMenu.left, kFileMenu.top);
}

// `ProbeSession` casts its track's effect to `ProbePlug`, which holds only as long as this
// function creates that class.
std::unique_ptr<DrovaBase> CreatePlugInstance() { return std::make_unique<ProbePlug>(); }
