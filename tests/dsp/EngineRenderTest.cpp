/*
 * Checks what the engine does to its output around the partials: the fade that hides a change of
 * settings, the soft clipping, the refusal of unusable sample rates and the independence from
 * block size. The fade is made visible by passing a constant 1 through the dry path, so that the
 * output is the gain itself. Other tests compare two rigs that got the same calls, which works
 * because a rig's input depends on nothing but its frame counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dsp/SoftClip.h"
#include "tests/dsp/EngineRig.h"

namespace {

// In samples: 20 ms at 44.1 kHz, and still 882 at 96 kHz.
constexpr int kFadeLength = 882;

class EngineRender : public testing::Test, protected EngineRig {
 protected:
  /// Makes the output equal to the fade's gain.
  void ShowFade() {
    leftInput = Constant(1.0);
    engine.SetWetGain(0.0);
    engine.SetDryGain(2.0);  // Limited to 1.
    Settle();
  }
};

TEST_F(EngineRender, FadesOutAndInOnceForAllChangesAndNotRetimedWithTheSampleRate) {
  engine.SetSampleRate(96000.0);
  ShowFade();
  engine.SetNumPartials(5);
  Samples gain = Render(300).left;
  // Arrives 300 samples into the fade-out and must join it: the gain reaches 0 at sample 882 and 1
  // again at 1764, with no second dip. The right display's pitch of 24, a fifth of the range of
  // 120, shows that both changes were applied.
  engine.SetStereoMode(EStereoMode::Dual);
  for (const double value : Render(3000).left) gain.push_back(value);

  for (int i = 0; i < std::ssize(gain); ++i) {
    ASSERT_NEAR(gain[i], std::min(std::abs(i - kFadeLength) / double{kFadeLength}, 1.0), 1e-9) << i;
  }
  EXPECT_NEAR(engine.GetRightDisplay().GetPitch(1), 24.0, 1e-9);
}

TEST_F(EngineRender, OnlyTheHarmonicsSwitchFadesForAnUnchangedValue) {
  ShowFade();
  engine.SetEffectMode(EEffectMode::Tone);
  engine.SetNumPartials(10);
  engine.SetSoftClip(false);
  // The last of 442 samples has index 441, halfway down a fade of 882. It would read 0.5, as it
  // does below, if one of these calls had started a fade.
  EXPECT_NEAR(Render(442).left.back(), 1.0, 1e-9);
  engine.SetHarmonicsEnable(false);
  EXPECT_NEAR(Render(442).left.back(), 0.5, 1e-9);
}

TEST(EngineFade, AppliesAChangeMadeAtAnyTurningPointOfARunningFade) {
  // The delays lie around sample 882, where the fade turns, and 1764, where it ends. The 2000
  // frames that follow leave room for another whole fade.
  for (const int delay : {1, 881, 882, 883, 884, 1763, 1764, 1765, 1766}) {
    EngineRig rig;
    rig.Render(delay);
    rig.engine.SetNumPartials(5);
    rig.Render(2000);
    EXPECT_NEAR(rig.Pitch(1), 24.0, 1e-9) << delay;
  }
}

TEST_F(EngineRender, SoftClipsTheWetSignalBeforeAndAfterItsGainAndNeverTheDry) {
  EngineRig clipped;
  clipped.engine.SetSoftClip(true);
  clipped.engine.SetWetGain(0.8);
  clipped.engine.SetDryGain(0.5);
  // The cast gives both list elements one type. Both rigs settle for the same number of frames, so
  // their inputs stay aligned.
  for (EngineRig* rig : {static_cast<EngineRig*>(this), &clipped}) {
    rig->engine.SetEffectMode(EEffectMode::AMInput);
    // Steps through 14 powers of ten, from 1e-7 to 1e6, to cover the linear and the saturated end
    // of the clipper.
    rig->leftInput = [](int i) { return std::pow(10.0, i % 14 - 7); };
    rig->Settle();
  }
  Samples expected = Render(1000).left;
  for (int i = 0; i < 1000; ++i) {
    // The frame counter is read before clipped renders, while it still marks the first frame of
    // the passage compared.
    expected[i] = std::tanh(std::tanh(expected[i]) * 0.8) + 0.5 * leftInput(clipped.frame + i);
  }
  EXPECT_LT(LargestDifference(clipped.Render(1000).left, expected), 1e-7);
}

TEST(SoftClip, IsTheHyperbolicTangentAtEveryLevel) {
  Samples samples = {1e300, -std::numeric_limits<double>::infinity()};
  for (int i = -2000; i <= 2000; ++i) samples.push_back(i / 100.0);
  Samples expected;
  for (const double sample : samples) expected.push_back(std::tanh(sample));
  tkDSP::SoftClip(samples);
  EXPECT_LT(LargestDifference(samples, expected), 1e-11);
}

TEST_F(EngineRender, IgnoresSampleRatesThatItCannotWorkAt) {
  for (const double rate : {199.0, 0.0, -44100.0, 1e300, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()}) {
    engine.SetSampleRate(rate);
  }
  // Exact equality with an untouched rig: a refused rate may leave no trace, not even in rounding.
  EXPECT_EQ(Render(3000).left, EngineRig().Render(3000).left);
}

StereoSamples PlayBusyPassage(EEffectMode effect, EStereoMode stereo, double rate, int blockSize) {
  EngineRig rig;
  rig.leftInput = Noise;
  rig.rightInput = Sine(300.0);
  rig.engine.SetSampleRate(rate);
  rig.engine.SetEffectMode(effect);
  rig.engine.SetStereoMode(stereo);
  rig.engine.SetHarmonicsEnable(true);
  rig.engine.SetSoftClip(true);
  rig.engine.SetRate(0.5);
  rig.engine.SetSpread(0.3);
  rig.engine.SetFeedback(0.9);
  rig.engine.SetAMFreqRight(50.0);
  // Settings and the note change after frame 1300 whatever the block size, so that runs differ in
  // nothing but how each render is divided.
  rig.Render(1300, blockSize);
  rig.NoteOn(60);
  rig.engine.SetCentre(100.0);
  rig.engine.SetHarmonicLevel(3, 0.7);
  return rig.Render(1500, blockSize);
}

TEST(EngineBlocks, TheBlockSizeChangesNothingInAnyModeDownToTheLowestSampleRate) {
  for (int mode = 0; mode < 12; ++mode) {
    // The mode packs both settings: 7, for example, is effect 3 with stereo mode 1.
    const auto effect = static_cast<EEffectMode>(mode / 2);
    const auto stereo = static_cast<EStereoMode>(mode % 2);
    for (const double rate : {200.0, 48000.0}) {
      const StereoSamples whole = PlayBusyPassage(effect, stereo, rate, 2000);
      // Without this, two silent renders would pass as equal.
      EXPECT_GT(Peak(whole.right), 0.01);
      for (const int blockSize : {1, 37}) {
        const StereoSamples pieces = PlayBusyPassage(effect, stereo, rate, blockSize);
        EXPECT_LT(LargestDifference(pieces.left, whole.left), 1e-8) << mode << " at " << rate;
        EXPECT_LT(LargestDifference(pieces.right, whole.right), 1e-8) << mode << " at " << rate;
      }
    }
  }
}

}  // namespace
