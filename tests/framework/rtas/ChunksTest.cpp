/*
 * Saves, loads and compares the plug-in's whole state as one binary chunk, calling the routines
 * that an RTAS host would call. A chunk is a 56-byte header followed by the parameter values as
 * doubles. RTASInstance makes the calls, while the fixture's plug-in and host show what a load
 * changed and what was reported back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "tests/framework/rtas/ProbePlug.h"

namespace {

using testing::ElementsAre;
using RTASChunks = RTASProbeTest;

TEST_F(RTASChunks, AreOneUnderThePlugInCode) {
  const RTASInstance instance(*host);
  int count = 0;
  int32_t id = 0;
  instance.Call(&RTASRoutines::countChunks, count);
  instance.Call(&RTASRoutines::chunkIdAt, 1, id);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(id, kChunkID);

  constexpr int32_t kOther = FourCharCode("othr");
  ChunkRecord record = {2, 9, 0, 0};
  record.Get().id = kOther;
  bool matches = false;
  // Chunk indices start at 1, so 0 and 2 both miss. The answers are gathered in one array so that
  // a single matcher covers them.
  EXPECT_THAT((std::array{instance.Call(&RTASRoutines::chunkIdAt, 0, id),
                          instance.Call(&RTASRoutines::chunkIdAt, 2, id),
                          instance.Call(&RTASRoutines::chunkByteSize, kOther, count),
                          instance.Call(&RTASRoutines::fillChunk, kOther, record.Get()),
                          instance.Call(&RTASRoutines::applyChunk, kOther, record.Get()),
                          instance.Call(&RTASRoutines::chunkMatchesState, record.Get(), matches)}),
              testing::Each(-7157));
  EXPECT_THAT(plug->Values(), ElementsAre(0.1, 4, 1, 1));
}

TEST_F(RTASChunks, AreFilledWithoutTouchingTheHostsFields) {
  const RTASInstance instance(*host);
  ChunkRecord expected = {0.1, 4, 1, 1};
  // Only the first four header bytes are the plug-in's to write; the other 52, up to byte 56, must
  // keep what the host had there.
  std::fill_n(expected.bytes.begin() + 4, 52, 0xAB);

  ChunkRecord record = {0, 0, 0, 0};
  std::ranges::fill(record.bytes, 0xAB);
  EXPECT_EQ(instance.Call(&RTASRoutines::fillChunk, kChunkID, record.Get()), kRTASNoError);
  EXPECT_EQ(record.bytes, expected.bytes);
}

TEST_F(RTASChunks, RestoreExactValuesAndShowThemInTheHostsControls) {
  const RTASInstance instance(*host);
  EXPECT_EQ(instance.Load({1.2345678901234, 99, NAN, 0}), kRTASNoError);
  // The 99 is limited to Count's maximum of 10, and the NaN leaves Mode at its earlier 1. Gain
  // keeps all its digits although its control shows just two decimals.
  EXPECT_THAT(plug->Values(), ElementsAre(1.2345678901234, 10, 1, 0));
  EXPECT_EQ(instance.ControlText(2), "1.23");
  EXPECT_EQ(instance.ControlText(3), "10");
  EXPECT_EQ(host->TakeReports().size(), 4U);
  EXPECT_EQ(instance.StateChangeCount(), 1);

  EXPECT_EQ(instance.Load({2.5}), kRTASNoError);
  EXPECT_THAT(plug->Values(), ElementsAre(2.5, 2, 1, 0));
  plug->MarkStateChangedForHost();
  // The second load and the explicit mark each add one to the count of 1 seen above.
  EXPECT_EQ(instance.StateChangeCount(), 3);
}

TEST_F(RTASChunks, AreRefusedWhenTheirSizeIsBelowTheHeaders) {
  const RTASInstance instance(*host);
  // 55 is one byte less than the header; the negative sizes would turn huge if they were taken as
  // unsigned.
  for (const int size : {55, 0, -1, INT_MIN}) {
    ChunkRecord record = instance.Save();
    record.Get().size = size;
    bool matches = true;
    EXPECT_EQ(instance.Load(record), kRTASBadChunk) << size;
    EXPECT_EQ(instance.Call(&RTASRoutines::chunkMatchesState, record.Get(), matches),
              kRTASBadChunk);
    EXPECT_FALSE(matches);
  }
  EXPECT_THAT(plug->Values(), ElementsAre(0.1, 4, 1, 1));
  EXPECT_EQ(instance.StateChangeCount(), 0);
}

TEST_F(RTASChunks, MatchOnlyTheWholeCurrentState) {
  const RTASInstance instance(*host);
  EXPECT_TRUE(instance.Matches(instance.Save()));
  // A surplus value at the end is ignored, but a missing one, as in the last case of this group,
  // is a mismatch.
  EXPECT_TRUE(instance.Matches({0.1, 4, 1, 1, 5}));
  EXPECT_FALSE(instance.Matches({0.101, 4, 1, 1}));
  EXPECT_FALSE(instance.Matches({0.1, 4, 1}));

  ChunkRecord cut = instance.Save();
  // A single byte less cuts into the last value, so it no longer counts as present.
  --cut.Get().size;
  EXPECT_FALSE(instance.Matches(cut));
}

}  // namespace
