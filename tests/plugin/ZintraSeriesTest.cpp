/*
 * Drives the plug-in without its editor: the tests set parameters or recall presets, render blocks
 * and look at the samples or names that come back. The two render helpers bind the same buffers as
 * input and output, so a block overwrites its own input. State lives on in an instance from block
 * to block, which is why tests that compare levels or panning build a new one for each variant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>
#include <vector>

#include "plugin/ZintraSeries.h"

namespace {

constexpr int kAlternatingSteps = 2;
constexpr int kMidiShepard = 24;

/// Renders in place over a constant input, and answers the left channel.
std::vector<double> Render(DrovaBase& plug, int frames, double input = 0) {
  std::vector<double> left(frames, input), right(frames, input);
  double* const channels[] = {left.data(), right.data()};
  plug.BindInputBuffers(0, 2, channels);
  plug.BindOutputBuffers(0, 2, channels);
  plug.ProcessAttachedBlock(frames);
  return left;
}

/// Renders in place over a constant input, as a host of this precision would, and answers both
/// channels, the left first.
template <typename Sample>
std::vector<Sample> RenderBoth(DrovaBase& plug, int frames, double input) {
  // The right channel can copy the left because declarators are initialised in order.
  std::vector<Sample> left(frames, static_cast<Sample>(input)), right = left;
  Sample* const channels[] = {left.data(), right.data()};
  // Each branch is compiled for its own sample type only, so the pointers always fit the calls.
  if constexpr (std::is_same_v<Sample, float>) {
    plug.BindFloatInputBuffers(0, 2, channels);
    plug.BindFloatOutputBuffers(0, 2, channels);
    plug.ProcessToFloat(frames);
  } else {
    plug.BindInputBuffers(0, 2, channels);
    plug.BindOutputBuffers(0, 2, channels);
    plug.ProcessAttachedBlock(frames);
  }
  // The right channel goes behind the left, so one pass over the 2 * frames results checks both.
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

TEST(ZintraSeries, StartsOnItsDefaultPresetWith32NamedOnes) {
  ZintraSeries plug;
  for (int i = 0; i < kParameterCount; ++i) {
    EXPECT_EQ(plug.ParameterAt(i)->GetValue(), plug.ParameterAt(i)->GetDefault()) << i;
  }
  // A set drops repeated names, so 32 entries mean 32 different names.
  std::set<std::string> names;
  for (int i = 0; i < plug.GetPresetCount(); ++i) names.insert(plug.PresetNameAt(i));
  EXPECT_EQ(names.size(), 32U);
  EXPECT_FALSE(names.contains("Empty"));
  EXPECT_EQ(plug.PresetNameAt(plug.GetCurrentPresetIndex()), "Default");

  plug.RecallPreset(kMidiShepard);
  EXPECT_EQ(plug.ParameterAt(kEnvAttack)->GetValue(), 0.001);
}

TEST(ZintraSeries, MutesALevelBelowMinus60DecibelsAndNeverBoosts) {
  // At -60 dB the gain is 10^(-60/20) = 0.001, and a tenth of a decibel lower it is zero. At 6 dB
  // the gain would be about 2 but is held at 1.
  for (const auto& [decibels, gain] : {std::pair{-60.1, 0.0}, {-60.0, 0.001}, {6.0, 1.0}}) {
    ZintraSeries plug;
    plug.ParameterAt(kDryLevel)->SetValue(decibels);
    plug.HandleParameterChange(kDryLevel);
    // Only the last sample is compared. It has to be the dry input alone, so the default sound
    // must add nothing of its own.
    EXPECT_NEAR(Render(plug, 10000, 0.5).back(), 0.5 * gain, 1e-9) << decibels;
  }
}

TEST(ZintraSeries, AMonoOutputSoundsAsIfNothingWerePanned) {
  ZintraSeries mono, centred, panned;
  for (ZintraSeries* plug : {&mono, &centred, &panned}) {
    // All three share one preset without noise modulation, so any difference comes from the
    // settings made after this loop.
    plug->RecallPreset(kAlternatingSteps);
    plug->SetParameterFromGUI(kNoiseModDepth, 0);
  }
  mono.SetOutputsConnected(1, 1, false);
  centred.SetParameterFromGUI(kSpread, 0);
  centred.SetParameterFromGUI(kPanMode, 0);

  const std::vector<double> heard = Render(mono, 5000);
  EXPECT_EQ(heard, Render(centred, 5000));
  // Without this check the equality above would also pass for a preset that pans nothing.
  EXPECT_NE(heard, Render(panned, 5000));
}

TEST(ZintraSeries, NamesEachCResetAndEveryOtherNoteTrig) {
  ZintraSeries plug;
  // Notes 0 and 60 are multiples of 12 and so are Cs, while 61 is not.
  for (const auto& [note, expected] : {std::pair{0, "Reset"}, {60, "Reset"}, {61, "Trig"}}) {
    // This holds the five letters of "Reset" and the closing zero, with no room for a longer name.
    char name[6];
    EXPECT_TRUE(plug.DescribeMidiNote(note, name));
    EXPECT_STREQ(name, expected);
  }
}

TEST(FactoryPresets, RenderFiniteAudioWithoutDenormalsAtAnyRateAndBlockSize) {
  // Zero needs its own test because std::isnormal rejects it, along with denormals, infinities and
  // NaN.
  const auto isClean = [](auto sample) { return sample == 0 || std::isnormal(sample); };
  for (const double rate : {22050, 44100, 96000, 384000}) {
    ZintraSeries plug;
    plug.ApplySampleRate(rate);
    plug.PrepareProcessing();
    for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
      plug.RecallPreset(preset);
      // 0x90 is a note-on, and 62 is not a C, so it counts as a Trig and not as a Reset.
      plug.ReceiveMidiEvent({0, 0x90, 62, 100});
      for (const int frames : {1, 7, 2000, 10000}) {
        // The three short blocks carry a steady level and the longest carries silence, so that
        // decaying tails get time to sink towards the denormal range.
        const double input = frames < 10000 ? 0.5 : 0;
        EXPECT_TRUE(std::ranges::all_of(RenderBoth<double>(plug, frames, input), isClean))
            << plug.PresetNameAt(preset) << " at " << rate;
        // The instance is the same, so this block carries on from where the double one ended and
        // does not repeat it.
        EXPECT_TRUE(std::ranges::all_of(RenderBoth<float>(plug, frames, input), isClean))
            << plug.PresetNameAt(preset) << " at " << rate << " in single precision";
      }
    }
  }
}

}  // namespace
