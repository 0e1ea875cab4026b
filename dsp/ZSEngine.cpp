/*
 * Sets up the engine and takes in its settings. Mode changes are collected in `pending_` and start
 * a fade; `ApplyPendingModes` then copies them to `active_` as one set and derives the gains and
 * unit states that depend on them. The other setters act at once, most of them after limiting
 * their value. A new sample rate is passed on to the oscillators, filters, carrier and pitch
 * noise.
 */
#include "dsp/ZSEngine.h"

#include <algorithm>

using tkDSP::Clamp;

namespace {

constexpr double kControlIntervalMs = 5.0;
constexpr double kAttackMs = 2.0;
constexpr double kReleaseMs = 25.0;
constexpr double kFilterLevel = 0.7;  // Of each phaser, comb and resonator.

// Only the low 16 bits count, so a negative index is a large one.
int LimitIndex(int index, int count) {
  // -1 becomes 65535 and selects the last entry, while 65536 becomes 0.
  return std::min<int>(static_cast<uint16_t>(index), count - 1);
}

}  // namespace

ZSEngine::ZSEngine(int maxPartialCount)
    : pitchNoise_(std::clamp(maxPartialCount, kEffectPartials, kMaxPartials)) {
  for (Channel& channel : channels_) {
    // The oscillators keep a pointer into `tables_`, which is declared before the channels and so
    // outlives them.
    channel.oscillators.assign(pitchNoise_.size(), ZSOsc(tables_.sine.data(), ZSTables::kSize));
  }
  // The default count may exceed the number of oscillators just made.
  pending_.partialCount = std::min(pending_.partialCount, static_cast<int>(pitchNoise_.size()));
  active_ = pending_;
  amplitudeScale_ = kToneLevel / active_.partialCount;
  envelope_.SetStageTime(tkDSP::EEnvStage::Attack, kAttackMs);
  envelope_.SetStageTime(tkDSP::EEnvStage::Release, kReleaseMs);
  BuildPitchWindow();
  // Gives `controlInterval_` its first value: 220 samples, from 220.5.
  SetSampleRate(tkDSP::kDefaultSampleRate);
  UpdatePartials(phase_);
}

void ZSEngine::SetSampleRate(double sampleRate) {
  const double interval = sampleRate / 1000.0 * kControlIntervalMs;
  const bool usable = interval >= 1.0 && interval <= UINT16_MAX;
  // Leaves before anything is written, so all units stay at one rate. A NaN fails both comparisons
  // and ends here too.
  if (!usable) return;

  sampleRate_ = sampleRate;
  controlInterval_ = static_cast<int>(interval);
  carrier_.SetSampleRate(sampleRate);
  // The noise ticks once per control interval, not per sample: at 44100 Hz, 44100 / 220 or about
  // 200 times a second. The truncated interval is used, so that its frequencies stay true.
  for (auto& noise : pitchNoise_) noise.SetSampleRate(sampleRate / controlInterval_);
  for (Channel& channel : channels_) {
    for (ZSOsc& oscillator : channel.oscillators) oscillator.SetSampleRate(sampleRate);
    for (ZSPhaser& phaser : channel.phasers) phaser.SetSampleRate(sampleRate);
    for (ZSComb& comb : channel.combs) comb.SetSampleRate(sampleRate);
    for (ZSResonator& resonator : channel.resonators) resonator.SetSampleRate(sampleRate);
  }
}

template <typename T>
void ZSEngine::Defer(T& pending, T value) {
  // Compared with the pending value, not the active one, so a setting changed back before the fade
  // has ended is still stored.
  if (value == pending) return;
  pending = value;
  fade_.StartFadeOut();
}

void ZSEngine::SetControlMode(EControlMode mode) { Defer(pending_.control, mode); }
void ZSEngine::SetEffectMode(EEffectMode mode) { Defer(pending_.effect, mode); }
void ZSEngine::SetStereoMode(EStereoMode mode) { Defer(pending_.stereo, mode); }
void ZSEngine::SetEnvEnable(bool enable) { Defer(pending_.envelope, enable); }
void ZSEngine::SetSoftClip(bool enable) { Defer(pending_.softClip, enable); }
void ZSEngine::SetFlangerPolarity(bool negative) { Defer(pending_.negativeFlanger, negative); }
void ZSEngine::SetPhaserStages(int count) { Defer(pending_.phaserStages, count); }

void ZSEngine::SetNumPartials(int count) {
  Defer(pending_.partialCount, count);
  // At least 1, because the tone level is divided by the count, and at most one partial for each
  // oscillator and noise source.
  pending_.partialCount = std::clamp(count, 1, static_cast<int>(pitchNoise_.size()));
}

void ZSEngine::SetHarmonicsEnable(bool enable) {
  pending_.harmonics = enable;
  fade_.StartFadeOut();
}

void ZSEngine::ApplyPendingModes() {
  active_ = pending_;
  // Partials at both edges leave one gap fewer than there are partials: 5 of them give steps of
  // 0.25. A single one has no gap to divide by.
  panStep_ = active_.partialCount > 1 ? 1.0 / (active_.partialCount - 1) : 0.0;
  if (IsToneMode(active_.effect)) {
    // The tones share one level, so 10 partials get 0.35 each and the sum does not grow with their
    // number.
    amplitudeScale_ = kToneLevel / active_.partialCount;
  } else {
    amplitudeScale_ = active_.effect == EEffectMode::AMInput ? 1.0 : kFilterLevel;
  }
  for (Channel& channel : channels_) {
    for (ZSPhaser& phaser : channel.phasers) phaser.Reset(active_.phaserStages);
    // A change of polarity empties the line, which would be heard as a click if the output were
    // not silent. With the same polarity the line keeps its contents.
    for (ZSComb& comb : channel.combs) comb.SetPolarity(active_.negativeFlanger);
  }
}

void ZSEngine::SetCentre(double pitch) { centre_ = Clamp(pitch, 0.0, kHighestPitch); }
void ZSEngine::SetShape(double shape) { shape_ = Clamp(shape, 0.0, 1.0); }
void ZSEngine::SetSpread(double spread) { spread_ = Clamp(spread, 0.0, 1.0); }
void ZSEngine::SetAMDepth(double depth) { carrier_.SetDepth(Clamp(depth, 0.0, 1.0)); }
void ZSEngine::SetDryGain(double gain) { dryGain_ = Clamp(gain, 0.0, 1.0); }
void ZSEngine::SetWetGain(double gain) { wetGain_ = Clamp(gain, 0.0, 1.0); }

void ZSEngine::SetScale(int index) {
  quantiser_.SetScale(static_cast<EScale>(LimitIndex(index, ZSScaleTable::kCount)));
}

void ZSEngine::SetScaleRoot(int root) { quantiser_.SetRoot(LimitIndex(root, kNotesPerOctave)); }

void ZSEngine::SetNoiseRate(double hertz) {
  for (auto& noise : pitchNoise_) noise.SetFreq(hertz);
}

void ZSEngine::SetFeedback(double feedback) {
  const double amount = Clamp(feedback, 0.01, 0.95);
  // From 53.5 Hz at the least feedback down to 6.5 Hz at the most.
  const double bandwidthInHertz = 54.0 - 50.0 * amount;
  for (Channel& channel : channels_) {
    for (ZSPhaser& phaser : channel.phasers) phaser.SetFeedback(amount);
    // Only the amount is given here; the comb adds the sign of its polarity.
    for (ZSComb& comb : channel.combs) comb.SetFeedback(amount);
    // Resonators have no feedback setting, so more feedback is turned into a narrower band: 0.5
    // gives 29 Hz.
    for (ZSResonator& resonator : channel.resonators) resonator.SetBandwidth(bandwidthInHertz);
  }
}
