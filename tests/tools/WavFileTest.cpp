/*
 * Fixes the exact bytes that EncodeWav writes and the range of files that DecodeWav takes.
 * MonoFile assembles files by hand, so the reader also meets layouts that the writer's test does
 * not contain, and cut or unsupported files must give no result.
 */
#include <gmock/gmock.h>

#include <string>

#include "tools/preview/WavFile.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A mono file at 8000 Hz, with a chunk of odd size ahead of its format.
std::vector<uint8_t> MonoFile(char encoding, char bits, const std::string& samples) {
  // The JUNK chunk holds one byte, '?', and the zero after it pads to an even offset. Byte rate
  // and block alignment are zero, and the data size is far larger than the file, so the reader can
  // rely on none of them.
  const std::string text = "RIFF\0\0\0\0WAVEJUNK\1\0\0\0?\0fmt \x10\0\0\0"s + encoding +
                           "\0\1\0\x40\x1F\0\0\0\0\0\0\0\0"s + bits + "\0data\xFF\xFF\xFF\xFF"s +
                           samples;
  return {text.begin(), text.end()};
}

TEST(WavFile, WritesFloatingPointSamplesWithTheLengthInFramesAndKeepsThoseBeyondFullScale) {
  const std::vector<uint8_t> file = EncodeWav({44100, {{{0.5f, -3}, {-0.25f, 2}}}});
  // The RIFF size 0x42 is 4 + 26 + 12 + 24 = 66, the WAVE tag plus three chunks with their
  // headers. The samples alternate between left and right.
  const std::string expected =
      "RIFF\x42\0\0\0WAVE"
      "fmt \x12\0\0\0\3\0\2\0\x44\xAC\0\0\x20\x62\x05\0\x08\0\x20\0\0\0"
      "fact\4\0\0\0\2\0\0\0"
      "data\x10\0\0\0\0\0\0\x3F\0\0\x80\xBE\0\0\x40\xC0\0\0\0\x40"s;
  EXPECT_EQ(std::string(file.begin(), file.end()), expected);

  const auto read = DecodeWav(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sampleRate, 44100u);
  EXPECT_THAT(read->channels, ElementsAre(ElementsAre(0.5, -3), ElementsAre(-0.25, 2)));
}

TEST(WavFile, ReadsEverySampleFormatAndSpreadsMonoToBothChannels) {
  // Each file holds -0.5. Eight-bit samples are unsigned, so 0x40 means (64 - 128) / 128.
  for (const auto& file :
       {MonoFile(1, 8, "\x40"), MonoFile(1, 16, "\0\xC0"s), MonoFile(1, 24, "\0\0\xC0"s),
        MonoFile(1, 32, "\0\0\0\xC0"s), MonoFile(3, 32, "\0\0\0\xBF"s),
        MonoFile(3, 64, "\0\0\0\0\0\0\xE0\xBF"s)}) {
    const auto read = DecodeWav(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sampleRate, 8000u);
    EXPECT_THAT(read->channels, testing::Each(ElementsAre(-0.5)));
  }
}

TEST(WavFile, RefusesOtherEncodingsAndFilesCutBeforeTheirFirstSample) {
  EXPECT_FALSE(DecodeWav(MonoFile(2, 16, "ab")));
  EXPECT_FALSE(DecodeWav(MonoFile(1, 0, "ab")));
  // Holds exactly one sample, so a cut at any byte leaves none complete.
  const std::vector<uint8_t> whole = MonoFile(1, 16, "ab");
  for (auto end = whole.begin(); end != whole.end(); ++end) {
    EXPECT_FALSE(DecodeWav(std::vector(whole.begin(), end))) << end - whole.begin();
  }
}

}  // namespace
