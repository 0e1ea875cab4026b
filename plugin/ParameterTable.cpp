/*
 * Holds one constant row per parameter and applies the rows to a new instance. SetUpParameters
 * looks each parameter up by the row's id, and std::visit picks the SetUp overload for the kind
 * that the row holds. The instance must already own its parameters, and they must have no texts
 * yet, because the texts of a choice are numbered by how many are there. The order of those texts
 * matters elsewhere too: PassToEngine turns a choice's index into an engine mode or count.
 */
#include "plugin/ParameterTable.h"

#include <array>
#include <variant>

#include "framework/DrovaBase.h"
#include "plugin/ParameterId.h"

namespace {

/// A text shown in place of one value's number.
struct Landmark {
  int value = 0;
  const char* text = nullptr;
};

// Rows name no fields, so the order here is the order in the table. A row may stop after `step`:
// {1, 0, 1, 0.01} has an empty label, shape 1 and no landmark.
struct Continuous {
  double defaultValue, minimum, maximum, step;
  const char* label = "";
  double shape = 1;
  Landmark landmark = {};
};

struct Choice {
  // Counts from zero, whatever the texts say: 5 in Num Partials means "10", and 2 in Phaser Stages
  // means "6".
  int defaultIndex;
  /// Null behind the last.
  std::array<const char*, 16> texts;
};

struct Switch {
  bool defaultValue;
};

constexpr struct {
  EParameterId id;
  const char* name;
  std::variant<Continuous, Choice, Switch> kind;
} kParameters[] = {
    {kCentre, "Centre", Continuous{60, 20, 120, 0.01, "st"}},
    {kRange, "Range", Continuous{120, 1, 120, 0.01, "st"}},
    {kRate, "Rate", Continuous{0.03, 0, 1, 0.0001, "", 5}},
    {kDirection, "Direction", Choice{0, {"up", "down"}}},
    {kShape, "Shape", Continuous{1, 0, 1, 0.01}},
    {kNumPartials, "Num Partials",
     Choice{5,
            {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
             "20"}}},
    {kScaleQuantise, "Scale Quantise",
     Choice{0,
            {"chromatic", "ionian", "dorian", "phrygian", "lydian", "mixolydian", "aeolian",
             "locrian", "wholetone", "m7 9 11 13", "dim7", "octa 2-1", "octa 1-2", "major penta",
             "minor penta"}}},
    {kScaleRoot, "Scale Root",
     Choice{0,
            {"C", "C# - Db", "D", "D# - Eb", "E", "F", "F# - Gb", "G", "G# - Ab", "A", "A# - Bb",
             "B"}}},
    {kA440, "A440", Continuous{440, 435, 445, 0.1, "Hz"}},
    {kEfxMode, "Effect Mode",
     Choice{0, {"tone", "am sine", "am input", "phaser", "flanger", "filter"}}},
    {kControlMode, "Control Mode", Choice{0, {"glissando", "auto step", "midi step"}}},
    {kStereoMode, "Stereo Mode", Choice{0, {"single", "dual"}}},
    {kPanMode, "Stepped Mono Pan Mode", Choice{0, {"spread", "alternate"}}},
    {kSpread, "Spread / Stereo Offset", Continuous{0, 0, 1, 0.001}},
    {kStereoDetune, "Stereo Detune", Continuous{0, 0, 12, 0.001, "st", 3}},
    {kEnvEnable, "Amp Env Enable", Switch{false}},
    {kEnvAttack, "Amp Env Attack", Continuous{0.005, 0.001, 1, 0.001, "s"}},
    {kEnvRelease, "Amp Env Release", Continuous{0.25, 0.01, 4, 0.001, "s", 2}},
    {kAMFreqL, "AM Freq Left", Continuous{440, 0.5, 1000, 0.01, "Hz", 3, {1000, "1khz"}}},
    {kAMFreqR, "AM Freq Right", Continuous{440, 0.5, 1000, 0.01, "Hz", 3, {1000, "1khz"}}},
    {kAMDepth, "AM Depth", Continuous{1, 0, 1, 0.01}},
    {kFlangerPolarity, "Flanger Fbk Polarity", Choice{0, {"pos", "neg"}}},
    {kPhaserStages, "Phaser Stages", Choice{2, {"2", "4", "6", "8", "12", "24"}}},
    {kFeedback, "Phaser / Flanger / Filter Fbk", Continuous{0, 0, 1, 0.001, "", 0.5}},
    {kHEnable, "Harmonics Enable", Switch{false}},
    {kHarmonic1, "Harm 1 level", Continuous{0, 0, 1, 0.01}},
    {kHarmonic2, "Harm 2 level", Continuous{0, 0, 1, 0.01}},
    {kHarmonic3, "Harm 3 level", Continuous{0, 0, 1, 0.01}},
    {kHarmonic4, "Harm 4 level", Continuous{0, 0, 1, 0.01}},
    {kHarmonic5, "Harm 5 level", Continuous{0, 0, 1, 0.01}},
    {kNoiseModDepth, "Pitch Noise Depth", Continuous{0, 0, 12, 0.001, "st", 3}},
    {kNoiseModRate, "Pitch Noise Rate", Continuous{1, 0, 1, 0.1, "", 9}},
    {kDryLevel, "Dry Level", Continuous{0, -80, 6, 0.1, "dB", 0.3, {-80, "mute"}}},
    {kWetLevel, "Wet Level", Continuous{-80, -80, 6, 0.1, "dB", 0.3, {-80, "mute"}}},
    {kSoftClipEnable, "Soft Clipping Enable", Switch{false}},
};
// Fails the build when an id is added without a row. It compares counts only, so whoever edits the
// table must see to it that no id comes twice.
static_assert(std::size(kParameters) == kParameterCount);

void SetUp(IParameter& parameter, const char* name, const Continuous& kind) {
  parameter.SetupDouble(name, kind.defaultValue, kind.minimum, kind.maximum, kind.step, kind.label);
  parameter.SetCurveShape(kind.shape);
  // A null text means no landmark. The value cannot tell, since 0 may be a real one.
  if (kind.landmark.text) parameter.AddValueText(kind.landmark.value, kind.landmark.text);
}

void SetUp(IParameter& parameter, const char* name, const Choice& kind) {
  for (const char* text : kind.texts) {
    // The count so far is the next value: for Direction, "up" gets 0 and "down" gets 1. SetupEnum
    // comes after the loop because it takes the final count, here 2.
    if (text) parameter.AddValueText(parameter.CountValueTexts(), text);
  }
  parameter.SetupEnum(name, kind.defaultIndex, parameter.CountValueTexts());
}

void SetUp(IParameter& parameter, const char* name, const Switch& kind) {
  parameter.SetupBool(name, kind.defaultValue);
}

}  // namespace

void SetUpParameters(DrovaBase& plug) {
  for (const auto& row : kParameters) {
    std::visit([&](const auto& kind) { SetUp(*plug.ParameterAt(row.id), row.name, kind); },
               row.kind);
  }
}
