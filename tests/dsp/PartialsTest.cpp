/*
 * Checks where the partials lie, how loud each one is and how they move, by the engine's display
 * and by measuring its output. Most tests set the engine up, let it settle at rate 0 and only then
 * compare, as fades and glides would blur the numbers. By default ten partials share a range of
 * 120 semitones, 12 apart. Solo leaves a single audible one where a clean tone is to be measured.
 * The two step modes add a quantiser between a partial's position and the note it sounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/dsp/EngineRig.h"

namespace {

// The level is 3.5 divided by the number of partials, here the two that Solo sets.
constexpr double kSoloLevel = 3.5 / 2;
// The equal-power gain of a centred sound, cos 45 degrees, on either side.
constexpr double kCentred = std::numbers::sqrt2 / 2;
// Partials are updated once in this many frames, so a shorter render may leave the display as it
// was.
constexpr int kControlInterval = 220;

class Partials : public testing::Test, protected EngineRig {};

TEST(ScaleQuantiser, PicksTheNearestAllowedNoteAndBreaksTiesUpward) {
  // The root moves the scale down: with root 5, the lowest octave note is 7. A tie is 61 in Ionian
  // between 60 and 62, or 66 between the octaves 60 and 72. Notes outside 0..127 are not eligible,
  // so 127 in Dim7 falls to 126.
  const struct {
    EScale scale;
    int root, note, expected;
  } cases[] = {{EScale::Chromatic, 3, 61, 61},   {EScale::Chromatic, 0, -5, 0},
               {EScale::Chromatic, 0, 200, 127}, {EScale::Ionian, 0, 61, 62},
               {EScale::Ionian, 2, 63, 63},      {EScale::Ionian, 2, 64, 65},
               {EScale::Dim7, 0, 127, 126},      {EScale::Octaves, 0, 65, 60},
               {EScale::Octaves, 0, 66, 72},     {EScale::Octaves, 5, 0, 7}};
  for (const auto& c : cases) {
    ZSScaleQuantiser quantiser;
    quantiser.SetScale(c.scale);
    quantiser.SetRoot(c.root);
    EXPECT_EQ(quantiser.Quantise(c.note), c.expected) << ZSScaleTable::At(c.scale).name << c.note;
  }
}

TEST(WrapCycle, TakesNoLongerForAPhaseThatHasGrownForAges) {
  // Subtracting 1 in a loop would not finish.
  EXPECT_EQ(tkDSP::WrapCycle(1e15 + 0.25), 0.25);
  EXPECT_EQ(tkDSP::WrapCycle(-1e15 - 0.25), 0.75);
}

TEST_F(Partials, LieEvenlyOverTheRangeUnderTheProfileAndThePitchWindow) {
  for (const double shape : {1.0, 0.25}) {
    engine.SetShape(shape);
    Settle();
    for (int partial = 0; partial < 10; ++partial) {
      const double pitch = 12.0 * partial;
      // Fades over 20 semitones at both ends of the MIDI range: 0 at pitch 0, 0.6 at 12 and 0.95
      // at 108.
      const double window = std::min({pitch / 20, 1.0, (127 - pitch) / 20});
      // The profile is read from 1024 steps without interpolation, hence the floor. Partial 5
      // falls on step 512, where the cosine is 1 and both shapes peak at 1.
      const double cosine = -std::cos(tkDSP::kTwoPi * std::floor(102.4 * partial) / 1024);
      const double profile =
          shape * (cosine + 1) / 2 + (1 - shape) * std::exp(4.8283 * (cosine - 1));
      EXPECT_NEAR(Pitch(partial), pitch, 1e-9);
      EXPECT_NEAR(engine.GetLeftDisplay().GetAmplitude(partial), window * profile, 1e-9) << partial;
    }
  }
}

TEST_F(Partials, SoundAtTheirPitchAtAnySampleRateAndTuning) {
  Solo(81.0);
  engine.SetA440(435.0);
  for (const int rate : {22050, 96000}) {
    engine.SetSampleRate(rate);
    Settle();
    // Pitch 81 is an octave above A, so 870 Hz. A tenth of a second holds 87 whole cycles, as
    // AmplitudeAt needs.
    EXPECT_NEAR(AmplitudeAt(Render(rate / 10).left, 870.0, rate), kSoloLevel * kCentred, 1e-4);
  }
}

TEST_F(Partials, CarryEachHarmonicAtItsLevelInBothStereoModes) {
  const double levels[] = {1.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.0};
  Solo(69.0);
  engine.SetHarmonicsEnable(true);
  // Index 0 is the second harmonic, as the fundamental is fixed at 1. The last entry of the table,
  // 0, expects no seventh.
  for (int i = 0; i < 5; ++i) engine.SetHarmonicLevel(i, levels[i + 1]);
  for (const EStereoMode stereo : {EStereoMode::Single, EStereoMode::Dual}) {
    engine.SetStereoMode(stereo);
    Settle();
    const Samples out = Render(kRate / 10).right;
    // In Dual each side has a set of its own at full level, without the loss from panning.
    const double gain = kSoloLevel * (stereo == EStereoMode::Single ? kCentred : 1.0);
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(AmplitudeAt(out, 440.0 * (i + 1)), levels[i] * gain, 1e-3) << i;
    }
  }
}

TEST_F(Partials, MoveAtTheRateInTheDirectionAndWrapAround) {
  Settle();
  engine.SetRate(0.5);
  Render(kRate / 2);
  // Half a second at 0.5 Hz is a quarter of the cycle, 30 semitones. Partial 9 goes from 108 to
  // 138 and wraps to 18. The tolerance covers one update interval, in which a partial moves 0.3.
  EXPECT_NEAR(Pitch(0), 30.0, 0.31);
  EXPECT_NEAR(Pitch(9), 18.0, 0.31);
  engine.SetDirection(true);
  Render(kRate);
  // A full second back is 60 semitones: 30 becomes -30, which wraps to 90.
  EXPECT_NEAR(Pitch(0), 90.0, 0.31);
}

TEST_F(Partials, AreSpreadFromLeftToRightWithEqualPower) {
  engine.SetNumPartials(4);
  engine.SetCentre(69.0);
  // Puts the partials at 45, 57, 69 and 81, that is 110, 220, 440 and 880 Hz. The first is silent,
  // at the foot of the profile; the others stand at one third, two thirds and the far right.
  engine.SetHalfRange(24.0);
  engine.SetSpread(1.0);
  Settle();
  const StereoSamples out = Render(kRate / 10);
  const struct {
    double hertz, profile, pan;
  } cases[] = {{220.0, 0.5, 1.0 / 3}, {440.0, 1.0, 2.0 / 3}, {880.0, 0.5, 1.0}};
  for (const auto& c : cases) {
    const double level = 3.5 / 4 * c.profile;
    const double angle = c.pan * std::numbers::pi / 2;
    EXPECT_NEAR(AmplitudeAt(out.left, c.hertz), level * std::cos(angle), 1e-4) << c.hertz;
    EXPECT_NEAR(AmplitudeAt(out.right, c.hertz), level * std::sin(angle), 1e-4) << c.hertz;
  }
}

TEST_F(Partials, ASingleOneIsCentred) {
  // A count of 0 still leaves one partial, which full spread must not push to a side.
  engine.SetNumPartials(0);
  engine.SetSpread(1.0);
  engine.SetRate(1.0);
  Settle();
  const StereoSamples out = Render(10000);
  EXPECT_GT(Peak(out.left), 1.0);
  EXPECT_LT(LargestDifference(out.left, out.right), 1e-9);
}

TEST_F(Partials, TheRightSetLeadsByTheSpreadPlusTheDetune) {
  engine.SetStereoMode(EStereoMode::Dual);
  engine.SetSpread(0.5);
  engine.SetStereoDetune(0.25);
  // The noise must move both sets alike, or the distance would change. A spread of 0.5 gives 6
  // semitones, and the detune adds 0.25.
  engine.SetNoiseDepth(3.0);
  Settle();
  for (int partial = 0; partial < 10; ++partial) {
    EXPECT_NEAR(engine.GetRightDisplay().GetPitch(partial), Pitch(partial) + 6.25, 1e-9);
  }
}

TEST_F(Partials, FollowThePitchNoiseOnlyInTheToneModes) {
  engine.SetNoiseDepth(2.0);
  engine.SetNoiseRate(3001.0);
  Settle();
  double widest = 0.0;
  for (int update = 0; update < 100; ++update) {
    Render(kControlInterval);
    widest = std::max(widest, std::abs(Pitch(5) - 60.0));
  }
  EXPECT_NEAR(widest, 1.5, 0.5);

  engine.SetEffectMode(EEffectMode::AMInput);
  Settle();
  for (int partial = 1; partial < 5; ++partial) {
    // In AMInput the partials run downwards, 24 apart: 96, 72, 48 and 24, unmoved by the noise.
    EXPECT_NEAR(Pitch(partial), 120.0 - 24.0 * partial, 1e-9);
  }
}

TEST_F(Partials, InAutoStepKeepToTheScaleAndChangeAmplitudeOnlyWithTheirNote) {
  engine.SetControlMode(EControlMode::AutoStep);
  engine.SetScale(static_cast<int>(EScale::Ionian));
  engine.SetHalfRange(2.0);  // Widened to 4.
  engine.SetRate(1.0);
  Settle();
  std::set<double> notes;
  // 210 updates are 46200 frames, just over one cycle, so partial 3 passes through the whole range
  // of 56 to 64.
  for (int update = 0; update < 210; ++update) {
    const double note = Pitch(3);
    const double amplitude = engine.GetLeftDisplay().GetAmplitude(3);
    Render(kControlInterval);
    if (Pitch(3) == note) {
      ASSERT_EQ(engine.GetLeftDisplay().GetAmplitude(3), amplitude);
    }
    notes.insert(note);
  }
  EXPECT_EQ(notes, (std::set<double>{57, 59, 60, 62, 64}));

  engine.SetScale(-1);      // Octaves.
  engine.SetScaleRoot(20);  // 11 below C.
  Render(kControlInterval);
  // Root 20 is limited to 11, which moves the octave notes from 60 to 49 and 61, and 61 is the
  // nearest.
  EXPECT_EQ(Pitch(3), 61.0);
}

TEST_F(Partials, InAutoStepChangeSidesWithEachNoteOfTheFirst) {
  engine.SetControlMode(EControlMode::AutoStep);
  engine.SetSpread(1.0);
  std::vector<bool> onTheLeft;
  // The first move stays within a semitone, the second crosses into the next one and the third
  // goes two on, which brings the sound back to the same side.
  for (const double centre : {70.5, 70.75, 71.5, 73.5}) {
    engine.SetCentre(centre);
    Settle();
    const StereoSamples out = Render(500);
    EXPECT_LT(std::min(Peak(out.left), Peak(out.right)), 1e-9);
    onTheLeft.push_back(Peak(out.left) > Peak(out.right));
  }
  EXPECT_EQ(onTheLeft[1], onTheLeft[0]);
  EXPECT_NE(onTheLeft[2], onTheLeft[1]);
  EXPECT_EQ(onTheLeft[3], onTheLeft[2]);
}

}  // namespace
