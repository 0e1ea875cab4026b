/*
 * Checks the text that DescribePeak gives for a table of stereo signals.
 */
#include <gtest/gtest.h>

#include "tools/preview/Peak.h"

namespace {

TEST(Peak, GivesTheLoudestSampleOfEitherChannelAndSaysThatALevelAboveFullScaleIsKept) {
  // The largest float below 1 is 0.0000005 dB under full scale.
  constexpr float kJustBelowFullScale = 0.99999994f;
  // The sign of a sample does not matter: -0.5 is 20 * log10(0.5) = -6.02 dB. The rows also cover
  // channels of unequal length, an empty channel and a level that must not round to "-0.0".
  const struct {
    std::vector<float> left, right;
    const char* expected;
  } cases[] = {
      {{0.25f, -0.5f}, {0.1f, 0}, "peak -6.0 dBFS"},
      {{0.1f}, {-1}, "peak 0.0 dBFS"},
      {{kJustBelowFullScale}, {0.5f}, "peak 0.0 dBFS"},
      {{0.9f}, {}, "peak -0.9 dBFS"},
      {{0}, {-2, 0.5f}, "peak +6.0 dBFS, kept: the file is 32-bit float"},
      {{0, 0}, {0, 0}, "silent"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribePeak({48000, {c.left, c.right}}), c.expected) << c.expected;
  }
}

}  // namespace
