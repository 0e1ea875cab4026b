/*
 * Builds the editor from two tables, one for the controls bound to parameters and one for the
 * meters and lamps. Builder walks through them, makes the controls and hands them to the graphics
 * object, which owns them and stacks them in the order they were added. Later steps use what
 * earlier ones made: the help panel comes before the controls that are given it, and the about box
 * is made before its banner. The result holds the pointers and list positions through which the
 * plug-in feeds the displays.
 */
#include "plugin/editor/Layout.h"

#include <memory>
#include <utility>

#include "framework/graphics/IGraphics.h"
#include "plugin/ParameterId.h"
#include "plugin/editor/HelpTexts.h"
#include "plugin/editor/ZSAboutBox.h"
#include "plugin/editor/ZSAboutSwitch.h"
#include "plugin/editor/ZSBitmap.h"
#include "plugin/editor/ZSClickMenu.h"
#include "plugin/editor/ZSFader.h"
#include "plugin/editor/ZSHelpSwitch.h"
#include "plugin/editor/ZSImages.h"
#include "plugin/editor/ZSKnobText.h"
#include "plugin/editor/ZSPopUpMenu.h"
#include "plugin/editor/ZSPresetFunctionsMenu.h"
#include "plugin/editor/ZSPresetMenu.h"
#include "plugin/editor/ZSPresetSwitch.h"
#include "plugin/editor/ZSSpacingReadout.h"
#include "plugin/editor/ZSSwitch.h"
#include "plugin/editor/ZSTextInput.h"
#include "plugin/editor/ZSVis.h"

// The places go with the captions and fields that resources/art/background.svg draws.
namespace {

// ModeMenu and NumberMenu both make a ZSPopUpMenu and differ only in the alignment of the text. A
// new kind needs a case in AddParameterControl, or its table entries add no control.
enum class EKind : int32_t {
  Knob,
  KnobText,
  ClickMenu,
  ModeMenu,
  NumberMenu,
  TextInput,
  Fader,
  Switch
};
using enum EKind;

struct ParameterControl {
  EKind kind;
  int parameter;
  /// Only the top left corner, where the image gives the size.
  IBox place;
  /// What a field shows while it is greyed.
  const char* fixedText = "-";
};

// The visualiser is set to kFewestPartials when the effect mode greys the number of partials, so
// that field then shows a number and not the dash.
constexpr ParameterControl kParameterControls[] = {
    {Knob, kRate, {140, 195}},
    {Knob, kShape, {195, 195}},
    {KnobText, kCentre, {30, 195, 80, 260}},
    {KnobText, kRange, {85, 195, 135, 260}},
    {Knob, kSpread, {250, 195}},
    {KnobText, kStereoDetune, {305, 195, 355, 260}},
    {ClickMenu, kFlangerPolarity, {207, 324, 237, 336}},
    {Knob, kFeedback, {250, 285}},
    {KnobText, kEnvAttack, {370, 285, 420, 350}},
    {KnobText, kEnvRelease, {425, 285, 475, 350}},
    {KnobText, kAMFreqL, {30, 285, 80, 350}},
    {KnobText, kAMFreqR, {85, 285, 135, 350}},
    {Knob, kAMDepth, {140, 285}},
    {Knob, kNoiseModRate, {30, 375}},
    {KnobText, kNoiseModDepth, {85, 375, 135, 440}},
    {ModeMenu, kEfxMode, {390, 55, 470, 67}},
    {ModeMenu, kControlMode, {390, 75, 470, 87}},
    {ModeMenu, kStereoMode, {390, 95, 470, 107}},
    {ModeMenu, kPanMode, {390, 115, 470, 127}},
    {ModeMenu, kScaleQuantise, {390, 135, 470, 147}},
    {ModeMenu, kScaleRoot, {390, 155, 470, 167}},
    {KnobText, kDryLevel, {315, 375, 365, 440}},
    {KnobText, kWetLevel, {370, 375, 420, 440}},
    {NumberMenu, kNumPartials, {425, 184, 470, 196}, "5"},
    {NumberMenu, kPhaserStages, {207, 292, 237, 304}},
    {ClickMenu, kDirection, {425, 204, 470, 216}},
    {TextInput, kA440, {425, 224, 470, 236}},
    {Fader, kHarmonic1, {207, 370}},
    {Fader, kHarmonic2, {226, 370}},
    {Fader, kHarmonic3, {244, 370}},
    {Fader, kHarmonic4, {262, 370}},
    {Fader, kHarmonic5, {280, 370}},
    {Switch, kHEnable, {165, 398}},
    {Switch, kEnvEnable, {335, 304}},
    {Switch, kSoftClipEnable, {450, 424}},
};

constexpr int kFaderLength = 61;

struct LevelDisplay {
  // Says which member of ZSDisplays receives the control's list position, so that one loop can
  // serve all the entries.
  int ZSDisplays::*index;
  IBitmapRef ZSImages::*image;
  int x;
  int y;
  // Stands here because HelpTextFor knows parameters only, and these displays have none.
  const char* helpText;
};

constexpr LevelDisplay kLevelDisplays[] = {
    {&ZSDisplays::trigIndicator, &ZSImages::indicator, 360, 248,
     "Trig - indicates phase step via midi note (not C)"},
    {&ZSDisplays::resetIndicator, &ZSImages::indicator, 414, 248,
     "Reset - indicates phase reset via midi note C"},
    {&ZSDisplays::leftInputMeter, &ZSImages::meter, 430, 370, "Left input level"},
    {&ZSDisplays::rightInputMeter, &ZSImages::meter, 437, 370, "Right input level"},
    {&ZSDisplays::leftOutputMeter, &ZSImages::meter, 450, 370, "Left output level"},
    {&ZSDisplays::rightOutputMeter, &ZSImages::meter, 457, 370, "Right output level"},
};

/// Adds the controls from the bottom layer up.
class Builder {
 public:
  explicit Builder(IGraphics& graphics) : graphics_(graphics), images_(graphics) {}

  // Meant for one call on an empty editor, as a second would add every control again.
  ZSDisplays Build(const ZSEngine& engine) {
    AttachBackground(graphics_);
    // Comes before the other controls because they are given help_, which is null until now.
    help_ = Add<ZSHelpPanel>(IBox{15, 476, 440, 512}, images_.helpPanel, images_.whiteFont);
    for (const ParameterControl& control : kParameterControls) AddParameterControl(control);
    AddDisplays(engine);

    // The banner needs the about box, which is added last because it covers everything.
    auto aboutBox = std::make_unique<ZSAboutBox>(
        &graphics_.GetPlug(), 0, 0, images_.aboutPage, images_.whiteFont,
        /*linkBox=*/IBox{120, 390, 340, 425}, /*textBox=*/IBox{10, 3, 460, 14});
    // The plain pointer stays good when the box changes owner below, since the move hands over the
    // box without relocating it. The banner's reference relies on the same.
    displays_.aboutBox = aboutBox.get();
    auto* const banner = Add<ZSAboutSwitch>(0, 470, images_.banner, *aboutBox);
    // Takes the banner and the help panel, so both have to exist by now.
    Add<ZSHelpSwitch>(450, 474, images_.helpSwitch, *banner, *help_);
    AddPresetBar();
    graphics_.AddControl(std::move(aboutBox));
    return displays_;
  }

 private:
  // Makes a control, gives it to the graphics object and returns a pointer that doesn't own it.
  // The plug-in is put first among the constructor's arguments, so callers leave it out.
  template <typename Control, typename... Arguments>
  Control* Add(Arguments&&... arguments) {
    const int index = graphics_.AddControl(
        std::make_unique<Control>(&graphics_.GetPlug(), std::forward<Arguments>(arguments)...));
    // The cast restores the type that was just created, since the list holds controls of many
    // classes.
    return static_cast<Control*>(graphics_.ControlAt(index));
  }

  // Fits classes whose constructors take the same arguments as ZSClickMenu's, in the same order.
  template <typename Field>
  void AddField(const ParameterControl& control, ETextAlign align) {
    Add<Field>(control.place, control.parameter, images_.blackFont, control.fixedText, align, help_,
               HelpTextFor(control.parameter));
  }

  void AddParameterControl(const ParameterControl& control) {
    const IBox& place = control.place;
    const int parameter = control.parameter;
    const char* const text = HelpTextFor(parameter);
    switch (control.kind) {
      case Knob:
        Add<ZSKnob>(place.left, place.top, parameter, images_.knob, help_, text);
        break;
      case KnobText:
        Add<ZSKnobText>(place, parameter, images_.knob, images_.blackFont, help_, text);
        break;
      case ClickMenu:
        AddField<ZSClickMenu>(control, ETextAlign::Centre);
        break;
      case ModeMenu:
        AddField<ZSPopUpMenu>(control, ETextAlign::Near);
        break;
      case NumberMenu:
        AddField<ZSPopUpMenu>(control, ETextAlign::Centre);
        break;
      case TextInput:
        AddField<ZSTextInput>(control, ETextAlign::Centre);
        break;
      case Fader:
        Add<ZSFader>(place.left, place.top, kFaderLength, parameter, images_.faderHandle, help_,
                     text);
        break;
      case Switch:
        Add<ZSSwitch>(place.left, place.top, parameter, images_.tick, help_, text);
        break;
    }
  }

  void AddDisplays(const ZSEngine& engine) {
    for (const LevelDisplay& display : kLevelDisplays) {
      // Read before the control is added: with 40 controls in the list, the next one gets position
      // 40.
      displays_.*display.index = graphics_.GetControlCount();
      Add<ZSBitmap>(display.x, display.y, images_.*display.image, help_, display.helpText);
    }
    displays_.visualiser =
        Add<ZSVis>(IBox{35, 55, 295, 165}, engine, help_,
                   "Display of frequency and amplitude of each partial.                 "
                   "X axis = log freq, Y axis = log amp, red = right hand channel");
    displays_.spacingReadout = Add<ZSSpacingReadout>(IBox{200, 248, 244, 260}, images_.blackFont,
                                                     help_, "Spacing of partials in semitones");
  }

  // The bar is a single row from 3 to 14, so a control needs only its left and right ends.
  template <typename Control>
  void AddToPresetBar(int left, int right, const char* helpText) {
    Add<Control>(IBox{left, 3, right, 14}, images_.whiteFont, help_, helpText);
  }

  // The ends leave gaps of 6 pixels between neighbours: 170 to 176, 194 to 200, 218 to 224 and 274
  // to 280.
  void AddPresetBar() {
    AddToPresetBar<ZSPresetMenu>(
        10, 170, "Left click to choose a preset, right click to rename current preset");
    AddToPresetBar<ZSPresetSwitchInc>(176, 194, "Next preset");
    AddToPresetBar<ZSPresetSwitchDec>(200, 218, "Previous preset");
    AddToPresetBar<ZSPresetFunctionsMenu>(224, 274, "Load/save programs/banks");
    AddToPresetBar<ZSPresetSwitchStore>(280, 298,
                                        "Store current parameter values in current preset");
  }

  IGraphics& graphics_;
  const ZSImages images_;
  ZSHelpPanel* help_ = nullptr;
  ZSDisplays displays_;
};

}  // namespace

ZSDisplays LayOutEditor(IGraphics& graphics, const ZSEngine& engine) {
  // The builder ends with this line. The controls live on in the graphics object, and the displays
  // are returned by value.
  return Builder(graphics).Build(engine);
}
