/*
 * Questions the edit controller of a plug-in with 35 parameters as a host would: lists, defaults,
 * texts, conversions, stored values and presets. The fixture's helpers turn the wide-character
 * calls into plain strings and numbers, with "refused" or -1 for a failure, so refusals can stand
 * in the same tables as results. Parameters are listed by index but otherwise addressed by id, and
 * the two differ because the preset and the bypass come first in the list.
 */
#include "tests/framework/vst3/Vst3Test.h"

namespace {

class Vst3Controller : public Vst3Test {
 protected:
  // The text is returned only when the call succeeds, so a refusal cannot be mistaken for an empty
  // text.
  std::string TextOf(vst3::ParamId id, double normalized) {
    vst3::String128 text{};
    const vst3::Result result = controller_.getParamStringByValue(id, normalized, text.data());
    return result == vst3::kResultOk ? vst3::Narrow(text.data()) : "refused";
  }

  /// -1 when the text is refused.
  double ValueOf(vst3::ParamId id, const std::string& text) {
    vst3::String128 wide;
    vst3::CopyText(wide, text);
    double value = 0;
    const vst3::Result result = controller_.getParamValueByString(id, wide.data(), &value);
    return result == vst3::kResultOk ? value : -1;
  }

  vst3::ParameterInfo InfoAt(int index) {
    vst3::ParameterInfo info;
    EXPECT_EQ(controller_.getParameterInfo(index, &info), vst3::kResultOk);
    return info;
  }
};

TEST_F(Vst3Controller, ListsPresetAndBypassAheadOfThePluginsParameters) {
  // The plug-in's own parameters follow two places later than their ids: id 5 is at index 7 and id
  // 34 at index 36.
  const struct {
    int index;
    vst3::ParamId id;
    const char* title;
    const char* units;
    int steps, flags;
  } cases[] = {{0, kPreset, "Preset", "", 32, 0x8000},
               {1, kBypass, "Bypass", "", 1, 0x10009},
               {2, 0, "Centre", "st", 0, 1},
               {7, 5, "Num Partials", "", 15, 9},
               {34, 32, "Dry Level", "dB", 0, 1},
               {35, 33, "Wet Level", "", 0, 1},
               {36, 34, "Soft Clipping Enable", "", 1, 9}};
  for (const auto& c : cases) {
    const vst3::ParameterInfo info = InfoAt(c.index);
    EXPECT_THAT(std::tuple(info.id, vst3::Narrow(info.title.data()),
                           vst3::Narrow(info.units.data()), info.stepCount, info.flags),
                testing::FieldsAre(c.id, c.title, c.units, c.steps, c.flags));
  }
}

TEST_F(Vst3Controller, AnnouncesAsDefaultsTheValuesThatANewInstanceHas) {
  for (int i = 0; i < controller_.getParameterCount(); ++i) {
    const vst3::ParameterInfo info = InfoAt(i);
    // Compares the announced default with the value that the untouched controller holds, so the
    // two cannot drift apart.
    EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, controller_.getParamNormalized(info.id)) << i;
  }
  EXPECT_EQ(TextOf(kNumPartials, InfoAt(7).defaultNormalizedValue), "10");
  EXPECT_EQ(TextOf(kDryLevel, InfoAt(34).defaultNormalizedValue), "0.0");
}

TEST_F(Vst3Controller, WordsAValueAsTheStepOrNumberThatItSelects) {
  // A value below the range is clamped, so -3 reads as the lowest centre, 20.00. NaN is refused
  // instead, as are the bypass, which has no text, and id 35, the first past the end.
  const struct {
    vst3::ParamId id;
    double normalized;
    const char* text;
  } cases[] = {{kDryLevel, 0, "mute"},      {kAMFreqL, 1, "1khz"},      {kCentre, 0.5, "70.00"},
               {kEfxMode, 0.4, "am input"}, {kEfxMode, 0.55, "phaser"}, {kDirection, 0.6, "down"},
               {kCentre, -3, "20.00"},      {kCentre, kNaN, "refused"}, {kBypass, 1, "refused"},
               {35, 0, "refused"}};
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.id, c.normalized), c.text);
}

TEST_F(Vst3Controller, ReadsBackEveryTextThatItWrites) {
  // Goes through each of the plug-in's 35 parameters at 21 evenly spaced positions. Texts are
  // compared and not numbers, because writing a value as text rounds it.
  for (vst3::ParamId id = 0; id < 35; ++id) {
    for (int step = 0; step <= 20; ++step) {
      const std::string text = TextOf(id, step / 20.0);
      const double value = ValueOf(id, text);
      // A refusal arrives as -1 and stops the test here, with the text that could not be read.
      ASSERT_GE(value, 0) << id << ": " << text;
      // Just above silence a level is rounded to the number that "mute" stands for.
      EXPECT_EQ(TextOf(id, value), text == "-80.0" ? "mute" : text) << id;
    }
  }
  // The bypass can be read from a text although it refuses to be written as one.
  EXPECT_EQ(ValueOf(kBypass, "on"), 1);
  // A unit after the number is accepted, and a number above the range is clamped to 1.
  EXPECT_EQ(ValueOf(kCentre, "500 st"), 1);
  for (const char* text : {"", "loud", "nan"}) EXPECT_EQ(ValueOf(kDryLevel, text), -1) << text;
}

TEST_F(Vst3Controller, ConvertsThroughTheParametersShape) {
  // Checked in both directions with the same pair of numbers, so the shape and its inverse have to
  // agree.
  EXPECT_DOUBLE_EQ(controller_.plainParamToNormalized(kRate, 0.03125), 0.5);
  EXPECT_DOUBLE_EQ(controller_.normalizedParamToPlain(kRate, 0.5), 0.03125);
  // The -1 is clamped to 0 before it is converted, which gives the lowest level.
  EXPECT_EQ(controller_.normalizedParamToPlain(kDryLevel, -1), -80);
  EXPECT_EQ(controller_.normalizedParamToPlain(kBypass, 0.7), 1);
  // An id that does not exist returns the number unchanged.
  EXPECT_EQ(controller_.plainParamToNormalized(99, 7), 7);
}

TEST_F(Vst3Controller, TakesValuesAndTheBypassButNothingThatIsNoNumber) {
  // The rows run in order on one controller: after the refused NaN, the centre must still read the
  // 0.25 of the row before. A stepped parameter stores the step it selects, so 0.55 reads back as
  // 0.6. The bypass is off at exactly 0.5.
  const struct {
    vst3::ParamId id;
    vst3::Result result;
    double sent, read;
  } cases[] = {{kCentre, vst3::kResultOk, 0.25, 0.25}, {kCentre, vst3::kResultFalse, kNaN, 0.25},
               {kDryLevel, vst3::kResultOk, -1, 0},    {kEfxMode, vst3::kResultOk, 0.55, 0.6},
               {kBypass, vst3::kResultOk, 1, 1},       {kBypass, vst3::kResultOk, 0.5, 0},
               {kPreset, vst3::kResultFalse, 0.5, 0},  {0xFFFFFFFF, vst3::kResultFalse, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(controller_.setParamNormalized(c.id, c.sent), c.result) << c.id;
    EXPECT_DOUBLE_EQ(controller_.getParamNormalized(c.id), c.read) << c.id;
  }
}

TEST_F(Vst3Controller, DescribesItsPresetsWithoutAnnouncingAList) {
  vst3::IUnitInfo& units = plugin_.Units();
  // The count is 0, so a host is not offered a list, yet the list can still be described when
  // asked for by index 0.
  EXPECT_EQ(units.getProgramListCount(), 0);
  vst3::ProgramListInfo list;
  EXPECT_EQ(units.getProgramListInfo(1, &list), vst3::kResultFalse);
  ASSERT_EQ(units.getProgramListInfo(0, &list), vst3::kResultOk);
  EXPECT_EQ(vst3::Narrow(list.name.data()), "Factory Presets");
  ASSERT_THAT(plugin_.PresetNames(), testing::SizeIs(32));
  EXPECT_EQ(plugin_.PresetNames().back(), "Midi Phaser");

  // Filled with a mark beforehand, so the empty name at the end proves that the call wrote to it.
  vst3::String128 name{u'?'};
  EXPECT_EQ(units.getProgramName(0, 0, name.data()), vst3::kResultFalse);
  // Past the 32 presets the call still succeeds, with an empty name; only a wrong list id is
  // refused.
  EXPECT_EQ(units.getProgramName(list.id, 40, name.data()), vst3::kResultOk);
  EXPECT_EQ(vst3::Narrow(name.data()), "");
}

}  // namespace
