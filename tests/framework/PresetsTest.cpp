/*
 * Follows presets from creation through recall and change to storage as a bank or as source text.
 * Recalling a slot applies its state to the parameters, and the plug-in notes each value it hears,
 * so most tests judge a slot by recalling it. Stored states and live parameters are separate: an
 * edit reaches a slot when it is explicitly stored there. The bank tests compare raw bytes and
 * thereby fix the layout that saved sessions depend on.
 */
#include <gmock/gmock.h>

#include "tests/framework/Plugs.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Returns what the plug-in was told during the recall. Earlier entries are not cleared, so a
// parameter left out of a recall would still show its old value.
std::vector<double> Recalled(SmallPlug& plug, int index) {
  EXPECT_TRUE(plug.RecallPreset(index));
  return plug.heard;
}

TEST(Presets, EachWayOfMakingOneTakesTheNextFreeSlot) {
  SmallPlug plug;
  plug.MakePresetFromValues("values", std::array{0.5, 3.0, 100.0});
  // The pairs are index and value. Parameter 1 is named twice and the last value, 7, wins;
  // 9.999e-8 leaves parameter 0 at its current 1, and the unnamed one keeps 440.
  plug.MakePresetFromNamedParams("named", 3, 1, 9, 1, 7, 0, 9.999e-8);
  // The text holds eight bytes, the double 0.5, but 24 are announced. The rest reads as zeros,
  // which the ranges lift to 2 and 40. The missing '=' does no harm.
  plug.MakePresetFromBlob("blob", "AAAAAAAA4D8", 24);
  plug.FillAllPresetsFromState();
  EXPECT_EQ(plug.MakePresetFromNamedParams("too many", 0), nullptr);

  EXPECT_THAT(plug.PresetNames(), ElementsAre("values", "named", "blob", "Empty"));
  EXPECT_THAT(Recalled(plug, 0), ElementsAre(0.5, 3, 100));
  EXPECT_THAT(Recalled(plug, 1), ElementsAre(1, 7, 440));
  EXPECT_THAT(Recalled(plug, 2), ElementsAre(0.5, 2, 40));
  EXPECT_THAT(Recalled(plug, 3), ElementsAre(1, 4, 440));
}

TEST(Presets, OnlyASuccessfulRecallChangesTheCurrentOneAndTheControls) {
  SmallPlug plug;
  const FakeEditor& editor = FakeEditor::BindTo(plug);
  // One double cannot fill three parameters, so recalling this slot fails.
  plug.MakePresetFromBytes("short", ChunkOf({0.5}));
  plug.MakePresetFromBytes("whole", ChunkOf({0.25, 3, 50}));

  EXPECT_TRUE(plug.RecallPresetByName("whole"));
  EXPECT_FALSE(plug.RecallPresetByName("Whole") || plug.RecallPresetByName(nullptr));
  EXPECT_FALSE(plug.RecallPreset(-1) || plug.RecallPreset(4) || plug.RecallPreset(0));
  EXPECT_EQ(plug.GetCurrentPresetIndex(), 1);
  // A single set of values shows that the failed recalls pushed nothing to the controls.
  EXPECT_THAT(editor.realValues, ElementsAre(0.25, 3, 50));
}

TEST(Presets, RecallingAFreeSlotMakesAUserPresetOfTheCurrentSound) {
  SmallPlug plug;
  plug.FillPresetsFromState("my user preset!", 1);
  plug.ParameterAt(1)->SetValue(9);
  // Slot 2 is still free, so it takes the current sound, with 9 in it. Dropping the unused slot 1
  // then moves it to index 1.
  EXPECT_TRUE(plug.RecallPreset(2));
  plug.DropUnusedPresets();
  EXPECT_THAT(plug.PresetNames(), ElementsAre("my user preset!", "user preset 2"));
  EXPECT_THAT(Recalled(plug, 0), ElementsAre(1, 4, 440));
  EXPECT_THAT(Recalled(plug, 1), ElementsAre(1, 9, 440));
}

TEST(Presets, ModifyingStoresTheSoundAndRenamesUpTo255Characters) {
  SmallPlug plug;
  plug.FillAllPresetsFromState();
  plug.ModifyCurrentPreset(std::string(300, 'x').c_str());
  plug.ParameterAt(1)->SetValue(9);
  // An empty name keeps the old one, but the sound is stored all the same.
  plug.ModifyCurrentPreset("");
  EXPECT_EQ(plug.PresetNameAt(0), std::string(255, 'x'));
  // Recalling slot 1 first puts the parameter back to 4, so the 9 seen next must come from slot 0.
  EXPECT_THAT(Recalled(plug, 1), ElementsAre(1, 4, 440));
  EXPECT_THAT(Recalled(plug, 0), ElementsAre(1, 9, 440));
}

TEST(PresetBank, CarriesNamesFlagsAndStatesAndEndsOnTheCurrentPreset) {
  SmallPlug source;
  source.MakePresetFromBytes("A", ChunkOf({0.5, 3, 100}));
  source.MakePresetFromBytes("", ChunkOf({7, 5, 200}));
  IStateChunk bank;
  EXPECT_TRUE(source.SerializePresets(bank));
  // Each slot is a little-endian name length, the name, a flag and, if the flag is set, the state
  // without a length. A reader must therefore know the parameters to find the next slot.
  EXPECT_EQ(BytesOf(bank), "\1\0\0\0A\1"s + BytesOf(ChunkOf({0.5, 3, 100})) + "\0\0\0\0\1"s +
                               BytesOf(ChunkOf({7, 5, 200})) + "\5\0\0\0empty\0\5\0\0\0empty\0"s);

  SmallPlug plug;
  EXPECT_EQ(plug.UnserializePresets(bank, 0), bank.GetSize());
  EXPECT_THAT(plug.PresetNames(), ElementsAre("A", "", "empty", "empty"));
  EXPECT_THAT(plug.heard, ElementsAre(0.5, 3, 100));
  // The 7 is stored as it was given and limited to 1 on loading, since the slot keeps the state
  // after it went through the parameters.
  EXPECT_EQ(BytesOf(plug.PresetAt(1)->state), BytesOf(ChunkOf({1, 5, 200})));
  EXPECT_FALSE(plug.PresetAt(2)->initialised);
}

TEST(PresetBank, DamageKeepsTheSlotsInFrontOfItAndSparesThoseBehind) {
  const std::string first = "\1\0\0\0A\1"s + BytesOf(ChunkOf({0.5, 3, 100}));
  // A name length of -4, a length of 9 with one character behind it, and a length field cut in
  // half.
  for (const std::string& damage : {"\xFC\xFF\xFF\xFF\1"s + first, "\x09\0\0\0B"s, "\1\0"s}) {
    SmallPlug plug;
    plug.FillAllPresetsFromState();
    EXPECT_EQ(plug.UnserializePresets(ChunkOfBytes(first + damage), 0), -1);
    EXPECT_THAT(plug.PresetNames(), ElementsAre("A", "Empty", "Empty", "Empty"));
    EXPECT_THAT(plug.heard, ElementsAre(0.5, 3, 100));
    EXPECT_THAT(Recalled(plug, 1), ElementsAre(1, 4, 440));
  }
}

TEST(PresetSource, WritesTheCallThatMakesThePreset) {
  const ScratchFolder folder;
  TestBinding plug({.parameterCount = 3, .presetCount = 1});
  plug.ParameterAt(0)->SetupBool("On", true);
  plug.ParameterAt(1)->SetupEnum("Mode", 2, 3);
  plug.ParameterAt(2)->SetupDouble("Level", 0.25, 0, 1, 0.1);
  plug.MakePresetFromBytes("half", ChunkOf({0.5}));

  plug.WritePresetParamSource(folder.PathOf("named").c_str(), std::array{"kOn", "kMode", "kLevel"});
  // The blob comes from the stored preset, here one double of 0.5, while the named form above
  // lists the live values, so Level is 0.25 there.
  plug.WritePresetBlobSource(folder.PathOf("blob").c_str());
  EXPECT_EQ(folder.Read("named"),
            "  MakePresetFromNamedParams(\"name\", 3,\n"
            "    kOn, true,\n    kMode, 2,\n    kLevel, 0.250000);\n");
  EXPECT_EQ(folder.Read("blob"), "MakePresetFromBlob(\"name\", \"AAAAAAAA4D8=\", 8);\n");
}

}  // namespace
