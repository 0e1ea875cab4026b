// The work at control rate: from the common phase to each unit's frequency and gains.
// Positions and pitches are truncated here, so reordering their arithmetic changes notes.

#include <algorithm>
#include <cmath>

#include "dsp/ZSEngine.h"

using tkDSP::ReadTable;
using tkDSP::WrapCycle;

namespace {

constexpr double kPitchOfA440 = 69.0;
constexpr double kLowestFrequency = 5.0;
constexpr double kHighestFrequency = 19000.0;
constexpr double kMinAutoStepHalfRange = 4.0;
constexpr double kMaxAutoStepHalfRange = 60.0;

// Only the fraction counts: each of the five partials lies 0.2 behind the one before.
constexpr double kEffectSpacing = 204.8;
constexpr double kEffectPanStep = 0.25;

// Fades partials out towards both ends of hearing, wherever the range lies.
constexpr struct {
  int pitch;
  double value;
} kWindowBreakpoints[] = {{0, 0.0}, {10, 0.5}, {20, 1.0}, {107, 1.0}, {117, 0.5}, {127, 0.0}};

}  // namespace

// Interpolates linearly between neighbouring breakpoints: pitch 5 gets 5 / 10 * 0.5 = 0.25, pitch
// 112 gets 0.75. Inner breakpoints are written twice with the same value. Their pitches must rise
// strictly, or a width becomes 0.
void ZSEngine::BuildPitchWindow() {
  for (size_t i = 1; i < std::size(kWindowBreakpoints); ++i) {
    const auto& from = kWindowBreakpoints[i - 1];
    const auto& to = kWindowBreakpoints[i];
    const double width = to.pitch - from.pitch;
    for (int pitch = from.pitch; pitch <= to.pitch; ++pitch) {
      pitchWindow_[pitch] = (pitch - from.pitch) / width * (to.value - from.value) + from.value;
    }
  }
}

// This follows the pending effect mode: during a fade-out the old mode's units keep their last
// targets while those of the new one are already being tuned.
void ZSEngine::UpdatePartials(double phase) {
  constexpr double kQuarterCycle = ZSTables::kSize / 4.0;
  Channel& channel = channels_[kLeft];
  const Layout layout = GetLayout(pending_.effect);

  if (active_.control == EControlMode::AutoStep) {
    // This is the truncated raw pitch, not the quantised note, so the side can change while the
    // quantised note stays the same.
    const int note = static_cast<int>(GetRawPitch(glidedCentre_, WrapCycle(phase)));
    if (note != lastNoteOfFirstPartial_) alternateRight_ = !alternateRight_;
    lastNoteOfFirstPartial_ = note;
  }
  for (int partial = 0; partial < layout.count; ++partial) {
    const double position = WrapCycle(partial * layout.spacing + phase);
    const Placement place = Place(channel.heldSteps[partial], glidedCentre_, position);
    const Voicing voicing =
        Voice(channel, partial, place.pitch + DrawPitchNoise(partial), place.profileIndex);

    // Equal power: the cosine to the left, the sine to the right.
    const double angle = GetPan(layout, partial) * kQuarterCycle;
    // The sine read a quarter cycle ahead is the cosine. At pan 0.5 both sides get about 0.707 of
    // the gain.
    TuneUnit(channel, pending_.effect, partial, voicing.frequency,
             ReadTable(tables_.sine.data(), angle + kQuarterCycle) * voicing.gain,
             ReadTable(tables_.sine.data(), angle) * voicing.gain);
  }
}

// Each side has its own held steps, display and units. The noise is drawn once per partial and
// shared, so its source advances one step per update, as in UpdatePartials.
void ZSEngine::UpdatePartialsDual(double phase) {
  const Layout layout = GetLayout(active_.effect);
  const double centre = active_.control == EControlMode::AutoStep ? centre_ : glidedCentre_;

  for (int partial = 0; partial < layout.count; ++partial) {
    const double noise = DrawPitchNoise(partial);
    const auto update = [&](Channel& channel, double position, double detune) {
      const Placement place = Place(channel.heldSteps[partial], centre, WrapCycle(position));
      const Voicing voicing =
          Voice(channel, partial, place.pitch + noise + detune, place.profileIndex);
      // The path for one channel uses only the left gain, so that one carries everything.
      TuneUnit(channel, active_.effect, partial, voicing.frequency, voicing.gain, 0.0);
    };
    const double position = partial * layout.spacing + phase;
    update(channels_[kLeft], position, 0.0);
    // With 10 partials and a spread of 0.5 the right side lies 0.05 of a cycle ahead, half a
    // partial spacing.
    update(channels_[kRight], position + spread_ / layout.count, stereoDetune_);
  }
}

ZSEngine::Layout ZSEngine::GetLayout(EEffectMode mode) const {
  if (!IsToneMode(mode)) return {kEffectPartials, kEffectSpacing, kEffectPanStep};
  return {active_.partialCount, 1.0 / active_.partialCount, panStep_};
}

double ZSEngine::GetRawPitch(double centre, double position) const {
  const double halfRange =
      active_.control == EControlMode::AutoStep
          ? tkDSP::Clamp(halfRange_, kMinAutoStepHalfRange, kMaxAutoStepHalfRange)
          : halfRange_;
  // Position 0 is the bottom of the range and 0.5 its centre: centre 60, half range 24 and
  // position 0.25 give 48.
  return centre + (2.0 * position - 1.0) * halfRange;
}

ZSEngine::Placement ZSEngine::Place(HeldStep& held, double centre, double position) const {
  const double pitch = GetRawPitch(centre, position);
  // The position has to be below 1, or the index reaches kSize.
  const int profileIndex = static_cast<int>(position * ZSTables::kSize);
  if (active_.control == EControlMode::Glissando) return {pitch, profileIndex};

  const int note = quantiser_.Quantise(static_cast<int>(pitch));
  if (active_.control == EControlMode::MidiStep) return {static_cast<double>(note), profileIndex};

  // In auto step the profile index is frozen when the note changes, so a held note keeps its level
  // while its position moves on. Midi step takes the index of the current position instead.
  if (note != held.note) held = {note, profileIndex};
  return {static_cast<double>(note), held.profileIndex};
}

// The source runs in every mode, although only the tones follow it.
double ZSEngine::DrawPitchNoise(int partial) {
  const double noise = pitchNoise_[partial].Process();
  return IsToneMode(active_.effect) ? noise * noiseDepth_ : 0.0;
}

ZSEngine::Voicing ZSEngine::Voice(Channel& channel, int partial, double pitch, int profileIndex) {
  // Shape 0 is the pure bell, 1 the pure raised cosine.
  const double profile =
      (1.0 - shape_) * tables_.bell[profileIndex] + shape_ * tables_.raisedCosine[profileIndex];
  // Range, noise and detune can carry the pitch off the window table. The partial is then muted
  // and the table is not read.
  const bool inWindow = pitch > 0.0 && pitch < kHighestPitch;
  const double amplitude = inWindow ? ReadTable(pitchWindow_.data(), pitch) * profile : 0.0;
  // The display gets the amplitude before amplitudeScale_ is applied.
  channel.display.Set(partial, pitch, amplitude);

  // Pitch 69 gives a440_ and 81 twice that. The clamp applies to muted partials too, so their
  // units are still tuned within the limits.
  const double frequency = a440_ * std::exp2((pitch - kPitchOfA440) / kNotesPerOctave);
  return {std::clamp(frequency, kLowestFrequency, kHighestFrequency), amplitude * amplitudeScale_};
}

// 0 is left, 1 is right.
double ZSEngine::GetPan(const Layout& layout, int partial) const {
  // A lone partial sits in the middle.
  double side = layout.count > 1 ? partial * layout.panStep : 0.5;
  // In Alternate all partials share one side, which flips as the notes step. Glissando has no
  // steps, so it keeps the fixed places.
  if (active_.control != EControlMode::Glissando && panMode_ == EPanMode::Alternate) {
    side = alternateRight_ ? 1.0 : 0.0;
  }
  // The spread draws each side towards the middle: side 0 with spread 0.5 gives 0.25.
  return 0.5 + (side - 0.5) * spread_;
}

// Only gain targets are set here; the unit glides to them in the runs that follow. The three
// oscillator modes tune the same oscillators.
void ZSEngine::TuneUnit(Channel& channel, EEffectMode mode, int partial, double frequency,
                        double leftGain, double rightGain) {
  switch (mode) {
    case EEffectMode::Tone:
    case EEffectMode::AMSine:
    case EEffectMode::AMInput:
      channel.oscillators[partial].SetFreq(frequency);
      channel.oscillators[partial].SetGainTargets(leftGain, rightGain);
      break;
    case EEffectMode::Phaser:
      channel.phasers[partial].SetFreq(frequency);
      channel.phasers[partial].SetGainTargets(leftGain, rightGain);
      break;
    case EEffectMode::Flanger:
      channel.combs[partial].SetDelayFreq(frequency);
      channel.combs[partial].SetGainTargets(leftGain, rightGain);
      break;
    case EEffectMode::Filter:
      channel.resonators[partial].SetFreq(frequency);
      channel.resonators[partial].SetGainTargets(leftGain, rightGain);
      break;
  }
}
