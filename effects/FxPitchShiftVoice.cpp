/*
 * Changes pitch by reading a delay whose length slides steadily, so that sound is replayed faster
 * or slower. One position drives both heads, the second half a window behind, and their windowed
 * outputs are added. Retune turns semitones and depth into the position's speed.
 */
#include "effects/FxPitchShiftVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "effects/FxMath.h"
#include "effects/FxPitch.h"

namespace {

constexpr uint32_t kWindowSize = 1024;
constexpr double kHeadOffset = 0.5;
constexpr double kLowestNoteHertz = 8.1758;

// Two of these, half a cycle apart, add up to 1.
double RaisedCosine(double cycles) { return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * cycles); }

// There are no notes below 0, so a fall is worked out as the inverse of the same rise.
double PitchRatio(double semitones) {
  const double rise = NoteToFrequency(std::abs(semitones)) / kLowestNoteHertz;
  return semitones < 0.0 ? 1.0 / rise : rise;
}

}  // namespace

// depth_ must be declared before the heads, which latch it. Head B starts with a previous phase of
// 0.5, its true first phase, so its first sample does not count as a jump.
FxPitchShiftVoice::FxPitchShiftVoice(double sampleRate)
    : window_(FxRing::Tabulate(kWindowSize, RaisedCosine)),
      incrementPerHertz_(window_.GetLength() / sampleRate),
      headA_{FxCubicDelay(kLongestDepth, FxMillisecondsToSamples(1.0, sampleRate)), depth_, 0.0},
      headB_{headA_.tap, depth_, kHeadOffset} {}

void FxPitchShiftVoice::SetTransposition(double semitones) {
  semitones_ = semitones;
  Retune();
}

void FxPitchShiftVoice::SetDepth(double milliseconds) {
  depth_ = std::clamp(milliseconds, kShortestDepth, kLongestDepth);
}

double FxPitchShiftVoice::ProcessSample(double in) {
  const double length = window_.GetLength();
  // Wrapping on reading also covers a position that runs backwards, as it does for upward shifts.
  const double positionA = FxWrap(position_, length);
  const double positionB = FxWrap(positionA + kHeadOffset * length, length);
  position_ = positionA + increment_;
  return TickHead(headA_, in, positionA) + TickHead(headB_, in, positionB);
}

double FxPitchShiftVoice::TickHead(Head& head, double in, double position) {
  const double phase = position / window_.GetLength();
  // A normal step is a small part of a cycle, so a change of more than half means a wrap, in
  // either direction.
  const bool jumped = std::abs(head.previousPhase - phase) > 0.5;
  head.previousPhase = phase;
  if (jumped) {
    // The window is near 0 at a wrap, so the new depth can move the read point here without being
    // heard.
    head.latchedDepth = depth_;
    Retune();
  }
  return head.tap.Tick(in, head.latchedDepth * phase) * window_.ReadLinear(position);
}

void FxPitchShiftVoice::Retune() {
  // Up 12 semitones at a depth of 50 ms is -(2 - 1) / 0.05 = -20 slides a second: the delay
  // shrinks by one second per second, which reads at double speed. Down 12 gives +10.
  const double slidesPerSecond = -(PitchRatio(semitones_) - 1.0) / (depth_ * 0.001);
  increment_ = incrementPerHertz_ * slidesPerSecond;
}
