/*
 * Queues notes for the engine and checks what they do in glissando and in MidiStep: move the
 * partials, start their cycle over, light the indicators and open the envelope. A queued note acts
 * in the next Render, so pitches, indicators and peaks are read after one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/dsp/EngineRig.h"

namespace {

constexpr int kC = 48;
constexpr int kD = 50;

class EngineMidi : public testing::Test, protected EngineRig {};

TEST_F(EngineMidi, InMidiStepOnlyNotesMoveThePartialsAndACStartsOver) {
  engine.SetControlMode(EControlMode::MidiStep);
  engine.SetCentre(60.5);
  Settle();
  engine.SetRate(1.0);
  const auto pitchAfter = [&](std::initializer_list<int> notes) {
    for (const int note : notes) NoteOn(note);
    Render(1000);
    return Pitch(5);
  };
  EXPECT_EQ(pitchAfter({}), 60.0);
  EXPECT_EQ(pitchAfter({kD, kD, kD}), 63.0);
  // The C starts over and is itself a step: from 60.5 it leads to 61.5 and the D to 62.5, shown as
  // 62. Reversed below, the C ends one step down at 59.5, whatever the D before it did.
  EXPECT_EQ(pitchAfter({kC, kD}), 62.0);
  engine.SetDirection(true);
  EXPECT_EQ(pitchAfter({kD, kC}), 59.0);
}

TEST_F(EngineMidi, InGlissandoOnlyACActsAndOnItsVeryFrame) {
  engine.SetRate(1.0);
  // Stops at frame 10900, so that the next render ends on frame 11000, a multiple of the 220-frame
  // update interval. The C at offset 63 then leaves 37 frames of movement, but 38 of indicator
  // decay, as its own frame counts.
  Render(220 * 50 - 100);
  NoteOn(kD);
  // Velocity 0 makes this a note-off, which must not start the cycle over.
  NoteOn(kC, 0);
  NoteOn(kC, 100, 63);
  Render(101);  // The last frame updates the partials.
  EXPECT_NEAR(Pitch(0), 120.0 * 37 / kRate, 1e-9);
  EXPECT_EQ(engine.GetTrigIndicator(), 0.0);
  EXPECT_NEAR(engine.GetResetIndicator(), 1.0 - 38 * 0.00008, 1e-9);
}

TEST_F(EngineMidi, IndicatorsGoDarkIn12500Frames) {
  engine.SetControlMode(EControlMode::MidiStep);
  Settle();
  NoteOn(kD);
  // The indicator loses 0.00008 a frame, so 6250 frames take it from 1 to 0.5.
  Render(6250);
  EXPECT_NEAR(engine.GetTrigIndicator(), 0.5, 1e-9);
  EXPECT_EQ(engine.GetResetIndicator(), 0.0);
  Render(6300);
  EXPECT_EQ(engine.GetTrigIndicator(), 0.0);
}

TEST_F(EngineMidi, TheEnvelopeGatesTheSoundAtALevelSetByTheVelocity) {
  Solo(69.0);
  engine.SetControlMode(EControlMode::MidiStep);
  engine.SetEnvEnable(true);
  const auto settledPeak = [&] {
    Settle();
    return Peak(Render(4000).left);
  };
  EXPECT_EQ(settledPeak(), 0.0);
  NoteOn(kC, 127);
  const double full = settledPeak();
  EXPECT_GT(full, 1.0);
  NoteOff(kC);
  EXPECT_LT(settledPeak(), 1e-12);
  NoteOn(kC, 64);
  EXPECT_NEAR(settledPeak() / full, 0.272, 0.001);
  NoteOn(kC, 0);
  EXPECT_LT(settledPeak(), 1e-12);
}

TEST_F(EngineMidi, HeldAndRepeatedNotesNeverRaiseTheEnvelopePastOneNotesLevel) {
  Solo(69.0);
  engine.SetControlMode(EControlMode::MidiStep);
  engine.SetEnvEnable(true);
  Settle();
  NoteOn(kC, 127);
  const double full = Peak(Render(30000).left);
  double loudest = 0.0;
  const auto play = [&](int frameCount) {
    loudest = std::max(loudest, Peak(Render(frameCount, frameCount).left));
  };
  // Note-ons a block apart, then note-offs 2 ms apart.
  constexpr int kBlock = 512;
  constexpr int kTwoMilliseconds = 88;
  for (int note = 0; note < 60; ++note) {
    NoteOn(kC, 127);
    play(kBlock);
  }
  for (int note = 0; note < 8; ++note) {
    NoteOff(kC);
    play(kTwoMilliseconds);
  }
  play(4000);
  // Sampled, a peak of 440 Hz may fall short of the amplitude by 0.05 %.
  EXPECT_LT(loudest, full * 1.001);
}

}  // namespace
