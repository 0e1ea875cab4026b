/*
 * Pins down the exact text of time stamps, build stamps and debug output, together with the
 * interval timer, the small character helpers and Base64. Inputs are fixed, so the expected
 * strings do not depend on the machine's time zone. Several cases use a destination that is too
 * small, to show where the output is cut.
 */
#include <gtest/gtest.h>

#include "framework/Base64.h"
#include "framework/Diagnostics.h"

namespace {

// Takes the calendar year and a month from 1, and converts them to std::tm's years since 1900 and
// months from 0. The day of the year counts from 0 and is not derived from the date, so callers
// must keep the two consistent.
std::tm Time(int year, int month, int day, int dayOfYear, int hour, int minute) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_yday = dayOfYear;
  time.tm_hour = hour;
  time.tm_min = minute;
  return time;
}

TEST(Diagnostics, TimeStampGivesTheOffsetFromUtcAcrossDaysAndYears) {
  const struct {
    std::tm local, utc;
    const char* expected;
  } cases[] = {
      {Time(2014, 10, 7, 279, 12, 5), Time(2014, 10, 7, 279, 11, 5), "20141007 12:05 +0100"},
      {Time(2014, 10, 7, 279, 20, 0), Time(2014, 10, 8, 280, 1, 30), "20141007 20:00 -0530"},
      {Time(2015, 1, 1, 0, 0, 30), Time(2014, 12, 31, 364, 23, 30), "20150101 00:30 +0100"},
      {Time(2014, 12, 31, 364, 23, 0), Time(2015, 1, 1, 0, 1, 0), "20141231 23:00 -0200"}};
  // In the second case UTC is already on the next day: 20:00 less 25:30 gives -0530. In the third
  // the day of the year falls from 364 to 0, so the year has to be compared too.
  for (const auto& c : cases) {
    char text[32];
    FormatTimeStamp(text, c.local, c.utc);
    EXPECT_STREQ(text, c.expected);
  }
}

TEST(Diagnostics, BuildStampShortensDateAndTime) {
  EXPECT_STREQ(GetBuildStamp("Oct 17 2014", "00:30:39", "beta"), "beta [Oct17 00:30]");
  ReleaseBuildStampText();
  // The day keeps its two-character field, so the blank in "Oct 7" is the padding of a one-digit
  // day.
  EXPECT_STREQ(GetBuildStamp("Oct  7 2014", "12:05:00", "rc"), "rc [Oct 7 12:05]");
}

TEST(Diagnostics, IntervalTimerFiresOnlyOnceItsIntervalHasPassed) {
  IntervalTimer timer;
  // Spins until the clock has moved on, so that some time has surely passed when the zero interval
  // is tested.
  for (const std::clock_t start = std::clock(); std::clock() == start;) continue;
  EXPECT_FALSE(timer.HasElapsed(3600));
  EXPECT_TRUE(timer.HasElapsed(0));
}

#ifndef _WIN32
TEST(Diagnostics, DebugPrintfEndsEachTextAsOneLineOfLimitedLength) {
  testing::internal::CaptureStderr();
  DebugPrintf("value %d  \n", 7);
  DebugPrintf("%5000s", "cut off");
  // The cut leaves 4093 characters in front of the line end. The padded text before it loses its
  // words to the cut and its blanks to the trimming, which leaves an empty line.
  DebugPrintf("%05000d", 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "value 7\r\n\r\n" + std::string(4093, '0') + "\r\n");
}
#endif

TEST(Text, IsCutToFitAndBlanksAreJudgedOnTheLowByte) {
  char text[6];
  LowercaseCopy(text, "MiXed Case");
  EXPECT_STREQ(text, "mixed");
  // 0x120 has the low byte 0x20, a space.
  EXPECT_TRUE(IsBlankChar(0x120) && IsBlankChar('\t') && IsBlankChar('\r') && IsBlankChar('\n'));
  EXPECT_FALSE(IsBlankChar('\v'));
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
  const struct {
    std::vector<uint8_t> bytes;
    const char* text;
  } cases[] = {
      {{}, ""}, {{0xFF}, "/w=="}, {{0xFB, 0xEF}, "++8="}, {{'a', 'b', 'c', 0}, "YWJjAA=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64Text(c.bytes), c.text);
    std::vector<uint8_t> decoded(8);
    decoded.resize(DecodeBase64Text(c.text, decoded));
    EXPECT_EQ(decoded, c.bytes);
  }
  uint8_t two[2];
  EXPECT_EQ(DecodeBase64Text("YWJj", two), 2);
  // Decoding stops at the blank; "YW" holds 12 bits, enough for one whole byte.
  EXPECT_EQ(DecodeBase64Text("YW Jj", two), 1);
}

}  // namespace
