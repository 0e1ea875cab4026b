/*
 * Checks how the plug-in's parameters and saved state look from the host's side of the AAX
 * binding. The tests act through the track: they automate IDs, read texts and move state chunks,
 * then compare the plug-in's values, its controls and what the host was told. A host ID is the
 * plug-in's own index plus one, because place 0 is the bypass, so `kRate` answers to "3". Host
 * values are normalized to 0..1, while the plug-in's `GetValue()` is in the parameter's own units.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "framework/aax/AAXParameters.h"
#include "framework/graphics/IGraphics.h"
#include "plugin/ParameterId.h"
#include "tests/framework/aax/ProbePlug.h"

namespace {

using testing::ElementsAre;
using AAXParameters = ProbeSession;
using AAXChunks = ProbeSession;

TEST_F(AAXParameters, ListsTheBypassAndThenEveryParameter) {
  using enum EAAXParameterType;
  // Defaults are normalized. Rate follows a fifth-power curve, so its default of 0.03 is listed as
  // its fifth root, and Num Partials stands at place 5 of 0..15, which makes 16 steps.
  const struct {
    int index;
    const char *id, *name;
    double initial;
    int steps;
    EAAXParameterType type;
  } cases[] = {{0, "MasterBypassID", "Master Bypass", 0, 2, Discrete},
               {1, "1", "Centre", 0.4, 128, Continuous},
               {3, "3", "Rate", std::pow(0.03, 0.2), 128, Continuous},
               {6, "6", "Num Partials", 5.0 / 15, 16, Discrete},
               {35, "35", "Soft Clipping Enable", 0, 2, Discrete}};
  AAXParameterInfo info;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(track.effect->DescribeParameter(c.index, info), 0);
    EXPECT_STREQ(info.id, c.id);
    EXPECT_STREQ(info.name, c.name);
    EXPECT_DOUBLE_EQ(info.defaultNormalized, c.initial);
    EXPECT_EQ(info.steps, c.steps);
    EXPECT_EQ(info.type, c.type);
    EXPECT_TRUE(info.automatable);
  }
  // Indices 0 to 35 are the bypass and 35 parameters, so 36 is the first one refused.
  EXPECT_EQ(track.effect->DescribeParameter(36, info), -20001);
  EXPECT_STREQ(track.effect->GetMasterBypassID(), "MasterBypassID");
  // Nothing was rendered yet, so setting up the track alone must have prepared the plug-in at its
  // sample rate.
  EXPECT_EQ(plug.preparedRate, 48000);
}

// The round trip holds to 1e-12 only because the chosen values lose nothing at the precision of
// their texts. A new case whose text is rounded would miss that tolerance.
TEST_F(AAXParameters, ShowsValuesAsTextAndReadsThemBack) {
  const struct {
    const char* id;
    double normalized;
    const char* text;
  } cases[] = {{"MasterBypassID", 0, "bypass"},
               {"MasterBypassID", 1, "on"},
               {"1", 0.5, "70.00st"},
               {"15", 0.5, "1.50st"},
               {"10", 0.6, "phaser"},
               {"16", 0, "off"},
               {"33", 1, "6.00dB"},
               {"34", 0, "-80.00"}};
  // Starts outside 0..1, so that a call which reports success without writing a result fails the
  // comparison.
  double normalized = -1;
  for (const auto& c : cases) {
    char text[32];
    ASSERT_EQ(track.effect->TextForValue(c.id, c.normalized, text), 0);
    EXPECT_STREQ(text, c.text);
    ASSERT_EQ(track.effect->ValueForText(c.id, c.text, normalized), 0) << c.text;
    EXPECT_NEAR(normalized, c.normalized, 1e-12) << c.text;
  }
  // "loud" is neither a number for a continuous parameter nor one of the names of a list
  // parameter, so both kinds must refuse it.
  EXPECT_NE(track.effect->ValueForText("1", "loud", normalized), 0);
  EXPECT_NE(track.effect->ValueForText("10", "loud", normalized), 0);
}

TEST(AAXParameterKinds, AWholeNumberIsRoundedAndAnUnsetParameterIsLeftOut) {
  IParameter parameter;
  EXPECT_EQ(MakeAAXParameter(0, parameter), nullptr);
  parameter.SetupInt("Count", 4, 2, 12, "x");
  const auto made = MakeAAXParameter(0, parameter);
  // The range is 2 to 12, so 0.46 gives 2 + 4.6 = 6.6, which is shown as 7; cutting off the
  // fraction would show 6.
  EXPECT_EQ(made->TextFor(0.46), "7.00x");
  // Far above the maximum of 12, the number is clamped to the top of the range and not refused.
  EXPECT_EQ(made->NormalizedFor("1e30"), 1.0);
  // A whole-number parameter reports the same 128 steps as a continuous one, not the 11 values of
  // its range.
  EXPECT_EQ(made->GetInfo().steps, 128);
}

// Follows a host change inwards. It must arrive at the parameter, the control and the change
// count, but must not be reported to the host again, which could start a loop of echoes.
TEST_F(AAXParameters, AutomationReachesThePlugInAndItsControlsWithoutComingBack) {
  EXPECT_EQ(track.Automate("3", 0.5), 0);
  EXPECT_EQ(track.Automate("35", 0.7), 0);
  EXPECT_EQ(track.Automate("MasterBypassID", 1), 0);
  for (const char* unknown : {"0", "36", ""}) EXPECT_EQ(track.Automate(unknown, 1), -20001);

  // The bypass is missing here because the binding handles it itself and the plug-in has no
  // parameter for it.
  EXPECT_THAT(plug.changed, ElementsAre(kRate, kSoftClipEnable));
  // The curve turns 0.5 into 0.5^5 = 1/32, while the control below keeps the normalized 0.5.
  EXPECT_EQ(plug.ParameterAt(kRate)->GetValue(), 1.0 / 32);
  // A switch has two values, so 0.7 goes to the nearer one, 1.
  EXPECT_EQ(plug.ParameterAt(kSoftClipEnable)->GetValue(), 1);
  EXPECT_EQ(GraphicsOf(plug)->ControlAt(0)->GetValue(), 0.5);
  EXPECT_THAT(track.changedData, ElementsAre("3", "35", "MasterBypassID"));
  EXPECT_EQ(track.effect->CountChanges(), 3);
  EXPECT_TRUE(track.told.empty());
}

TEST_F(AAXParameters, ClampsTheHostsValuesAndIgnoresWhatIsNotANumber) {
  track.Automate("1", -3);
  // Comes after the clamped value on purpose: if NaN were taken, it would replace the 0 that the
  // checks below expect. Centre starts at 0.4, so that 0 also proves that the -3 was clamped and
  // not dropped.
  track.Automate("1", NAN);
  EXPECT_EQ(plug.ParameterAt(kCentre)->GetValue(), 20);
  EXPECT_EQ(track.ValueOf("1"), 0);
  track.Automate("3", 7);
  EXPECT_EQ(track.ValueOf("3"), 1);
}

TEST_F(AAXParameters, AnInvalidIndexTellsTheHostNothing) {
  // These are the plug-in's own indices, so 35 is the first one too high. INT_MAX matters because
  // adding one to get the host's ID would overflow.
  for (const int index : {-1, 35, INT_MAX}) {
    plug.BeginHostParameterEdit(index);
    plug.SendParameterValueToHost(index, 1);
    plug.EndHostParameterEdit(index);
  }
  EXPECT_TRUE(track.told.empty());
}

TEST_F(AAXChunks, ARestoredStateReachesHostAndControlsAndCountsAsOneChange) {
  plug.RecallPreset(14);
  const std::vector<uint8_t> state = track.Save();
  // That is 35 parameters of 8 bytes each.
  EXPECT_EQ(state.size(), 280U);
  plug.RecallPreset(0);
  // Makes sure that the two presets differ, or the match after the restore would prove nothing.
  EXPECT_FALSE(track.Matches(state));

  // Keeps the host from sending the restored values back, so that the counts below come from the
  // restore alone.
  track.echoes = false;
  EXPECT_EQ(track.Restore(state), 0);
  EXPECT_TRUE(track.Matches(state));
  EXPECT_EQ(track.effect->CountChanges(), 1);
  // The host is told of each of the 35 parameters, although the restore counts as a single change.
  EXPECT_EQ(track.told.size(), 35U);
  EXPECT_DOUBLE_EQ(track.ValueOf("3"), std::pow(0.003355, 0.2));
  EXPECT_DOUBLE_EQ(GraphicsOf(plug)->ControlAt(0)->GetValue(), std::pow(0.003355, 0.2));
}

// Rate goes out as a fifth root and comes back through the fifth power, which can differ in the
// last bits. Comparing whole states byte by byte catches such drift, which a tolerance would hide.
TEST_F(AAXChunks, EveryPresetKeepsItsBytesWhenTheHostSendsTheValuesBack) {
  for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
    plug.RecallPreset(preset);
    const std::vector<uint8_t> state = track.Save();
    track.Restore(state);
    EXPECT_EQ(track.Save(), state) << preset;
  }
}

TEST_F(AAXChunks, RefusesOtherChunksButLetsThemMatch) {
  // The results start with values that the calls must overwrite, so the zeros and the `true` below
  // are known to be written even when a call is refused.
  uint32_t id = 1;
  int32_t size = 1;
  bool matches = false;
  ChunkRecord record{std::vector<uint8_t>(280)};
  record.Get().id = 5;
  EXPECT_EQ(track.effect->ChunkIdAt(1, id), -20006);
  EXPECT_EQ(id, 0U);
  EXPECT_EQ(track.effect->ChunkByteSize(5, size), -20007);
  EXPECT_EQ(size, 0);
  EXPECT_EQ(track.effect->FillChunk(5, record.Get()), -20007);
  EXPECT_EQ(track.effect->ApplyChunk(5, record.Get()), -20007);
  // A chunk with a foreign ID says nothing about this plug-in's state, so it counts as matching
  // and no difference is reported for it.
  EXPECT_EQ(track.effect->ChunkMatchesState(record.Get(), matches), 0);
  EXPECT_TRUE(matches);
}

TEST_F(AAXChunks, ANegativeSizeChangesNothingAndAShortRecordNeverMatches) {
  const std::vector<uint8_t> state = track.Save();
  ChunkRecord record(state);
  record.Get().size = -1;
  // Starts as true, so that the failing call has to clear it.
  bool matches = true;
  EXPECT_EQ(track.effect->ApplyChunk(ChunkRecord::kPlugCode, record.Get()), -20007);
  EXPECT_EQ(track.effect->ChunkMatchesState(record.Get(), matches), -20007);
  EXPECT_FALSE(matches);
  EXPECT_EQ(track.Save(), state);
  EXPECT_EQ(track.effect->CountChanges(), 0);

  // The 279 bytes equal the current state and only the last byte is missing, so the length alone
  // must prevent the match. Restoring such a record is still accepted.
  const auto shortState = std::span(state).first(279);
  EXPECT_FALSE(track.Matches(shortState));
  EXPECT_EQ(track.Restore(shortState), 0);
}

}  // namespace
