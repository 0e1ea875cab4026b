/*
 * Renders a set of factory presets offline and compares the result with a table of fixed numbers.
 * Each row gives a preset to one ReferenceRender, and both channels of that render are then
 * checked. The RMS covers the whole length of a channel, while the probed samples notice changes
 * that leave the loudness as it was, such as a flipped sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/support/ReferenceRender.h"

namespace {

// The order matches that of the four pairs in a row, so moving a probe means new numbers in every
// row. Each index has to lie inside the rendered channel, because the lookup below does no bounds
// check.
constexpr int kProbeFrames[] = {1500, 10000, 30000, 47999};

// Worked out apart from this code. Each pair is left and right: the RMS, then the probed samples.
// clang-format off
constexpr struct {
  int preset;
  double rms[2];
  double samples[4][2];
} kExpected[] = {
    {0, {0.246623924, 0.348782570},
     {{-0.060172450, 0.349568336}, {0.053822947, 0.214132196},
      {-0.054878787, 0.485300310}, {0.167399630, 0.451617875}}},
    {1, {0.171604047, 0.162753050},
     {{-0.121854352, -0.118682000}, {-0.217351962, -0.234838180},
      {-0.275351153, 0.057999717}, {0.197619741, -0.168079936}}},
    {2, {0.199138803, 0.193425005},
     {{-0.000717972, -0.197063211}, {0.031096430, 0.000000002},
      {-0.280390342, -0.000000000}, {-0.208700581, -0.000000000}}},
    {5, {0.108787721, 0.109235063},
     {{-0.097763785, -0.044346597}, {0.029298182, -0.233078331},
      {-0.181140406, 0.016610613}, {0.081888842, 0.202554886}}},
    {14, {0.152828043, 0.154569652},
     {{0.033654388, 0.030628280}, {0.130784254, -0.060084222},
      {0.149292099, 0.015776691}, {0.074859412, -0.131967208}}},
    {24, {0.061865854, 0.121215863},
     {{0.000000000, 0.000000000}, {0.000000005, 0.438886005},
      {0.338998767, 0.000000000}, {0.000000000, 0.000000000}}},
    {25, {0.174085673, 0.173688931},
     {{0.000000000, 0.000000000}, {0.504869756, 0.346339583},
      {0.128198573, -0.219295817}, {-0.000000000, -0.000000000}}},
    {26, {0.292568102, 0.292682414},
     {{0.305994957, 0.306689196}, {-0.274013355, -0.273741737},
      {0.292116202, 0.293031448}, {0.089693813, 0.090175374}}},
    {27, {0.145893177, 0.171632776},
     {{-0.151620779, -0.070765632}, {0.145973169, 0.041390275},
      {-0.051699859, 0.211888689}, {-0.035129610, 0.227543347}}},
    {30, {0.179893632, 0.246445955},
     {{-0.036475111, 0.211067608}, {0.063461856, 0.179976879},
      {0.028596799, -0.149598339}, {-0.027494330, 0.032181527}}},
};
// clang-format on

TEST(FactoryPresets, SoundAsTheyAlwaysHave) {
  // The table is rounded to nine decimals, an error of at most 5e-10, so this absolute tolerance
  // leaves room for small arithmetic differences only.
  constexpr double kTolerance = 1e-7;
  for (const auto& expected : kExpected) {
    const ReferenceRender render(expected.preset);
    for (int channel = 0; channel < 2; ++channel) {
      SCOPED_TRACE(testing::Message() << "preset " << expected.preset << ", channel " << channel);
      const std::vector<double>& output = render.output[channel];
      // The start value has to be 0.0: with a plain 0 the sum would be kept as an int and lose its
      // fraction at every step.
      const double energy = std::inner_product(output.begin(), output.end(), output.begin(), 0.0);
      EXPECT_NEAR(std::sqrt(energy / ReferenceRender::kFrames), expected.rms[channel], kTolerance);
      for (int i = 0; i < 4; ++i) {
        // The probe comes first and the channel second: for preset 0, i = 1 and channel 1, frame
        // 10000 has to be near 0.214132196.
        EXPECT_NEAR(output[kProbeFrames[i]], expected.samples[i][channel], kTolerance);
      }
    }
  }
}

}  // namespace
