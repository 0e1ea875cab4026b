/*
 * Checks how state is packed into bytes and read back, first in the raw chunk and then through a
 * plug's parameters. Reads work by position: each takes one and returns the next, or -1 on
 * failure, so calls can be chained. The plug tests rest on that, and the saved layout is compared
 * byte by byte because stored projects depend on it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/framework/Plugs.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(IStateChunk, StoresLittleEndianValuesAndNeverReadsPastThem) {
  IStateChunk chunk;
  chunk.AppendInt32(0x01020304);
  chunk.AppendText("hi");
  // The int takes 4 bytes, the text a 4-byte length and 2 characters, and the bool 1, so the size
  // is now 11.
  EXPECT_EQ(chunk.AppendBool(true), 11);
  EXPECT_EQ(BytesOf(chunk), "\4\3\2\1\2\0\0\0hi\1"s);

  ITextBuf text;
  bool flag = false;
  // The text starts at 4 and ends at 10, which is where the bool is then read.
  EXPECT_EQ(chunk.ReadBool(flag, chunk.ReadText(text, 4)), 11);
  EXPECT_STREQ(text.Get(), "hi");
  EXPECT_TRUE(flag);

  int32_t number = 7;
  // Four bytes from 8 would end at 12, one past the 11 that are there. Adding 4 to INT32_MAX would
  // overflow. A failed read leaves the number alone.
  for (const int position : {-1, 8, 12, INT32_MAX}) {
    EXPECT_EQ(chunk.ReadInt32(number, position), -1);
  }
  EXPECT_EQ(number, 7);

  chunk.ResizeZeroFilled(2);
  // The old size comes back. The byte that is regained must be 0 and not the 2 that stood there.
  EXPECT_EQ(chunk.ResizeZeroFilled(3), 2);
  // Source and destination are one buffer here, which may move as it grows.
  chunk.AppendChunk(chunk);
  EXPECT_EQ(BytesOf(chunk), "\4\3\0\4\3\0"s);
}

TEST(IStateChunk, ANegativeOrOverflowingTextLengthIsDamage) {
  // A length of 100 is no error in itself: the position goes to 4 + 100 = 104, beyond the chunk,
  // and the text stays as it was.
  for (const auto& [length, next] : {std::pair{-4, -1}, {INT32_MAX, -1}, {100, 104}, {0, 4}}) {
    IStateChunk chunk;
    chunk.AppendInt32(length);
    ITextBuf text("kept");
    EXPECT_EQ(chunk.ReadText(text, 0), next) << length;
    EXPECT_STREQ(text.Get(), "kept");
  }
}

TEST(State, IsEachRealValueAsADouble) {
  SmallPlug plug;
  IStateChunk chunk;
  chunk.AppendBool(true);
  EXPECT_TRUE(plug.WriteStateChunk(chunk));
  EXPECT_EQ(BytesOf(chunk),
            "\1"
            "\0\0\0\0\0\0\xF0\x3F"
            "\0\0\0\0\0\0\x10\x40"
            "\0\0\0\0\0\x80\x7B\x40"s);
}

TEST(State, LoadsWhatThereIsAndAnnouncesEveryParameter) {
  const struct {
    const char* what;
    IStateChunk chunk;
    int start, end;
    std::vector<double> values;
  } cases[] = {
      {"clamped, not rounded", ChunkOf({2, 5.37, -INFINITY, 9}), 0, 24, {1, 5.37, 40}},
      {"not a number", ChunkOf({0.5, NAN, 100}), 0, 24, {0.5, 4, 100}},
      {"cut short", ChunkOf({0.5}), 0, -1, {0.5, 2, 440}},
      {"after a failed read", ChunkOf({0.5, 5, 100}), -1, -1, {1, 4, 440}},
  };
  for (const auto& c : cases) {
    SmallPlug plug;
    EXPECT_EQ(plug.ReadStateChunk(c.chunk, c.start), c.end) << c.what;
    EXPECT_EQ(plug.heard, c.values) << c.what;
    EXPECT_THAT(plug.changed, ElementsAre(0, 1, 2)) << c.what;
  }
}

TEST(State, MatchesWithinSinglePrecision) {
  // The leading 9 lies before the start position and must not count. A difference of 1e-7 at 1
  // passes, 1e-4 does not.
  const struct {
    std::vector<double> values;
    bool matches;
  } cases[] = {{{9, 1.0000001, 4, 440.00001}, true},
               {{9, 1.0001, 4, 440}, false},
               {{9, 1, NAN, 440}, false},
               {{9, 1, 4}, false}};
  SmallPlug plug;
  for (const auto& c : cases) EXPECT_EQ(plug.StateMatchesChunk(c.values, 1), c.matches);
}

TEST(State, TheChunkHeaderIsOptional) {
  IStateChunk chunk = ChunkOf({1});
  int position = 0;
  EXPECT_EQ(DrovaBase::ReadChunkHeader(chunk, position), 0);
  EXPECT_EQ(position, 0);

  DrovaBase::WriteChunkHeader(chunk);
  // Writing the header replaces the double that the chunk held.
  EXPECT_EQ(BytesOf(chunk), "tffp\0\0\1\0"s);
  EXPECT_EQ(DrovaBase::ReadChunkHeader(chunk, position), 0x10000);
  EXPECT_EQ(position, 8);

  chunk.ResizeZeroFilled(6);
  position = 0;
  // The version is cut off after 2 of its 4 bytes. The result is 0 as for a missing header, so
  // only the position of -1 tells the two apart.
  EXPECT_EQ(DrovaBase::ReadChunkHeader(chunk, position), 0);
  EXPECT_EQ(position, -1);
}

}  // namespace
