/*
 * Drives the plug-in base class through a small plug-in whose binding records what the host is
 * told, while the plug-in records the changes it hears of. Comparing the two records shows which
 * value reaches which side. The remaining tests cover host identification, version formats and the
 * hand-over of values to an editor.
 */
#include <gmock/gmock.h>

#include "tests/framework/Plugs.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DrovaBase, IdentifiesItsHostByTheFirstKeyInItsName) {
  const struct {
    std::string host;
    int code;
    const char* name;
  } cases[] = {{"Nuendo and Cubase", 3, "Cubase"},
               {"PreSonus Studio", 26, "StudioOne"},
               {"Deliverance", 9, "Live"},
               {"Melodyne", 12, "Unknown"},
               {"Vegas", 0, "Unknown"},
               {std::string(250, ' ') + "reaper", 0, "Unknown"}};
  SmallPlug plug;
  EXPECT_EQ(plug.GetHostKind(), EHostKind::NotIdentified);
  // Keys match anywhere in the name and in either case, so "Deliverance" counts as Live. Cubase
  // wins although Nuendo stands first in the text, so the position in the name does not decide.
  // Code 12 is recognised but has no name of its own, and a key behind 250 blanks is not found.
  for (const auto& c : cases) {
    plug.SetHost(c.host.c_str(), 0);
    char name[32];
    GetHostKindName(plug.GetHostKind(), name);
    EXPECT_EQ(static_cast<int>(plug.GetHostKind()), c.code) << c.host;
    EXPECT_STREQ(name, c.name);
  }
}

TEST(DrovaBase, ReportsVersionsFormatAndBeatLength) {
  SmallPlug plug;
  char text[32];
  plug.SetHost("", 0x0A0B0C);
  plug.FormatHostVersion(text);
  EXPECT_STREQ(text, "v10.11.12");
  // Each byte of the version word becomes two decimal digits: 10, 11 and 12 give 101112.
  EXPECT_EQ(plug.ReadHostVersion(true), 101112);
  EXPECT_EQ(plug.ReadEffectVersion(true), 30300);

  EXPECT_STREQ(TestBinding({}, EApiKind::AAX).GetApiName(), "AAX");
  EXPECT_STREQ(TestBinding({}, EApiKind{6}).GetApiName(), "");

  EXPECT_EQ(plug.BeatLengthInSamples(), 0);
  plug.transport.tempo = 120;
  // At 120 beats a minute a beat lasts half a second, which is 22050 samples at 44100 Hz.
  EXPECT_EQ(plug.BeatLengthInSamples(), 22050);
}

TEST(DrovaBase, AnEditReachesTheHostAsGivenAndThePlugInRounded) {
  SmallPlug plug;
  // Index 3 lies behind the last parameter, so neither side hears of it.
  plug.SetParameterFromGUI(3, 0.5);
  plug.SetParameterFromGUI(1, 0.3);
  EXPECT_THAT(plug.calls, ElementsAre(HostCall{SmallPlug::Value, 1, 0.3}));
  EXPECT_THAT(plug.changed, ElementsAre(1));
  // The range 2 to 10 turns 0.3 into 4.4, which is rounded to 4. Sent back to the host, that is (4
  // - 2) / 8 = 0.25.
  EXPECT_EQ(plug.heard[1], 4);

  plug.calls.clear();
  plug.SendAllParametersToHost();
  EXPECT_THAT(plug.calls,
              ElementsAre(HostCall{SmallPlug::Value, 0, 1}, HostCall{SmallPlug::Value, 1, 0.25},
                          HostCall{SmallPlug::Value, 2, 0.5}));
}

TEST(DrovaBase, GivesItsEditorEveryValue) {
  SmallPlug plug;
  plug.RefreshParameterControls();
  const FakeEditor& editor = FakeEditor::BindTo(plug);
  // A null editor leaves the bound one in place, and its values are not pushed a second time.
  plug.BindGraphics(nullptr);
  EXPECT_TRUE(editor.hasBackBuffer);
  EXPECT_THAT(editor.normalizedValues, ElementsAre(1, 0.25, 0.5));
  EXPECT_THAT(editor.realValues, IsEmpty());

  plug.RefreshParameterControls();
  EXPECT_THAT(editor.realValues, ElementsAre(1, 4, 440));
}

}  // namespace
