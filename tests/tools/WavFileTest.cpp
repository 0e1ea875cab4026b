#include <gmock/gmock.h>

#include <string>

#include "tools/preview/WavFile.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// A mono file at 8000 Hz, with a chunk of odd size ahead of its format.
std::vector<uint8_t> MonoFile(char encoding, char bits, const std::string& samples) {
  const std::string text = "RIFF\0\0\0\0WAVEJUNK\1\0\0\0?\0fmt \x10\0\0\0"s + encoding +
                           "\0\1\0\x40\x1F\0\0\0\0\0\0\0\0"s + bits + "\0data\xFF\xFF\xFF\xFF"s +
                           samples;
  return {text.begin(), text.end()};
}

TEST(WavFile, ReadsBackWhatItWritesClippedToFullScale) {
  const auto read = DecodeWav(EncodeWav({48000, {{{0.5f, -2}, {-0.25f, 2}}}}));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sampleRate, 48000u);
  EXPECT_THAT(read->channels, ElementsAre(ElementsAre(0.5, -1), ElementsAre(-0.25, 1 - 0x1p-23)));
}

TEST(WavFile, ReadsEverySampleFormatAndSpreadsMonoToBothChannels) {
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
  const std::vector<uint8_t> whole = MonoFile(1, 16, "ab");
  for (auto end = whole.begin(); end != whole.end(); ++end) {
    EXPECT_FALSE(DecodeWav(std::vector(whole.begin(), end))) << end - whole.begin();
  }
}

}  // namespace
