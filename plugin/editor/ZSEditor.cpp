/*
 * Builds the editor and passes changes in the plug-in on to it. A parameter change goes first to
 * the visualiser or the spacing readout, where the switch names it, and then to the greying rules,
 * while levels go straight to the meters and lamps through the positions that the layout returned.
 * The plug-in owns the graphics object; graphics_ and the pointers in displays_ only refer to what
 * it holds. partialCount_ links the calls, as the spacing is the range divided by it.
 */
#include "plugin/editor/ZSEditor.h"

#include <utility>

#include "dsp/ZSModes.h"
#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/ParameterId.h"
#include "plugin/ParameterTable.h"
#include "plugin/editor/Graying.h"
#include "plugin/editor/Layout.h"
#include "plugin/editor/ZSAboutBox.h"
#include "plugin/editor/ZSSpacingReadout.h"
#include "plugin/editor/ZSVis.h"

namespace {

constexpr int kDefaultFrameRate = 0;
// In semitones. It is also the pitch in the middle of the visualiser.
constexpr double kVisualiserHalfWidth = 60.0;

constexpr int kStereoParameters[] = {kStereoDetune, kSpread, kStereoMode, kPanMode, kAMFreqR};

}  // namespace

template <typename Mode>
Mode ZSEditor::ModeOf(int parameter) const {
  // The enumerators have to follow the order of the parameter's choices, as the number is cast as
  // it stands.
  return static_cast<Mode>(plug_.ParameterAt(parameter)->GetInt());
}

ZSEditor::ZSEditor(DrovaBase& plug, const ZSEngine& engine) : plug_(plug) {
  auto graphics = CreateGraphicsForPlug(plug, kEditorWidth, kEditorHeight, kDefaultFrameRate);
  // Taken before the move below empties the local pointer. It stays valid because the object
  // itself isn't relocated.
  graphics_ = graphics.get();
  displays_ = LayOutEditor(*graphics, engine);
  plug.BindGraphics(std::move(graphics));
  graphics_->SetFullOverlapRedraw(false);
}

void ZSEditor::HandleParameterChange(int index) {
  switch (index) {
    case kCentre:
    case kShape:
    case kStereoDetune:
      UpdateProfile();
      break;
    case kRange:
      UpdateSpacing();
      break;
    case kNumPartials:
      // Set first, because UpdateSpacing divides by the stored count.
      SetPartialCount(ChosenPartialCount());
      UpdateSpacing();
      break;
    case kEfxMode:
      SetPartialCount(IsToneMode(ModeOf<EEffectMode>(index)) ? ChosenPartialCount()
                                                             : kFewestPartials);
      break;
    case kStereoMode:
      displays_.visualiser->SetDual(ModeOf<EStereoMode>(index) == EStereoMode::Dual);
      break;
    default:
      break;
  }
  UpdateGraying(*graphics_, plug_, index);
}

void ZSEditor::SetStereo(bool stereo) {
  stereo_ = stereo;
  graphics_->ControlAt(displays_.rightInputMeter)->SetGrayed(!stereo);
  graphics_->ControlAt(displays_.rightOutputMeter)->SetGrayed(!stereo);
  for (const int parameter : kStereoParameters)
    graphics_->SetParamControlsHidden(parameter, !stereo);
}

void ZSEditor::ShowLevels(const ZSLevels& levels) {
  graphics_->PushValueToControl(displays_.leftInputMeter, levels.inputLeft);
  graphics_->PushValueToControl(displays_.leftOutputMeter, levels.outputLeft);
  if (stereo_) {
    graphics_->PushValueToControl(displays_.rightInputMeter, levels.inputRight);
    graphics_->PushValueToControl(displays_.rightOutputMeter, levels.outputRight);
  }
  graphics_->PushValueToControl(displays_.trigIndicator, levels.trig);
  graphics_->PushValueToControl(displays_.resetIndicator, levels.reset);
}

void ZSEditor::ShowAboutBox() const { displays_.aboutBox->SetHidden(false); }

double ZSEditor::ValueOf(int parameter) const { return plug_.ParameterAt(parameter)->GetValue(); }

int ZSEditor::ChosenPartialCount() const {
  // The parameter counts from 0, so its number is added to the lowest count: 3 means
  // kFewestPartials + 3.
  return kFewestPartials + plug_.ParameterAt(kNumPartials)->GetInt();
}

void ZSEditor::SetPartialCount(int count) {
  partialCount_ = count;
  displays_.visualiser->SetPartialCount(count);
}

void ZSEditor::UpdateProfile() {
  // Scales the centre so that 0, 60 and 120 semitones give -1, 0 and 1. A detune is a distance and
  // needs no shift, so 12 semitones become 0.2.
  const double offset = (ValueOf(kCentre) - kVisualiserHalfWidth) / kVisualiserHalfWidth;
  const double detune = ValueOf(kStereoDetune) / kVisualiserHalfWidth;
  displays_.visualiser->UpdateProfileCurves(
      static_cast<float>(offset), static_cast<float>(ValueOf(kShape)), static_cast<float>(detune));
}

void ZSEditor::UpdateSpacing() {
  // A range of 60 semitones over 10 partials gives 6.
  displays_.spacingReadout->SetSpacing(static_cast<float>(ValueOf(kRange) / partialCount_));
}
