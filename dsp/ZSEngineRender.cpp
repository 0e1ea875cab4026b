// The work at audio rate.

#include <algorithm>
#include <cmath>
#include <limits>

#include "dsp/ZSEngine.h"

namespace {

constexpr double kIndicatorDecayPerSample = 0.00008;
constexpr double kVelocityCurve = 1.9;
// In partial spacings. Just under a twelfth, which decides where the truncated pitches fall.
constexpr double kMidiStep = 0.08333333333;

// A sample that is not finite, or large enough to overflow, would circulate for good.
double SafeForFeedback(double sample) {
  return std::abs(sample) <= std::numeric_limits<float>::max() ? sample : 0.0;
}

}  // namespace

void ZSEngine::Render(const double* const* inputs, double* const* outputs, int frameCount) {
  // Both are read once per block: more partials, or movement after midi step, wait for the next.
  const int toneCount = active_.partialCount;
  double increment = (down_ ? -rate_ : rate_) / sampleRate_;
  if (active_.control == EControlMode::MidiStep) increment = 0.0;

  for (int frame = 0; frame < frameCount; ++frame) {
    if (fade_.IsSilent()) ApplyPendingModes();
    if (active_.control == EControlMode::MidiStep) increment = 0.0;
    ProcessMidiEvents(frame, phase_);
    glidedCentre_ = centreGlide_.Process(centre_);
    for (size_t i = 0; i < harmonicLevels_.size(); ++i) {
      smoothedHarmonicLevels_[i] = harmonicSmoothers_[i].Process(harmonicLevels_[i]);
    }
    if (controlCounter_ == 0) {
      active_.stereo == EStereoMode::Dual ? UpdatePartialsDual(phase_) : UpdatePartials(phase_);
    }
    controlCounter_ = (controlCounter_ + 1) % controlInterval_;
    phase_ += increment;

    double left = 0.0;
    double right = 0.0;
    Synthesise(toneCount, inputs[kLeft][frame], inputs[kRight][frame], left, right);
    Mix(inputs[kLeft][frame], inputs[kRight][frame], left, right);
    outputs[kLeft][frame] = left;
    outputs[kRight][frame] = right;
    trigIndicator_ -= kIndicatorDecayPerSample;
    resetIndicator_ -= kIndicatorDecayPerSample;
  }
  trigIndicator_ = std::max(trigIndicator_, 0.0);
  resetIndicator_ = std::max(resetIndicator_, 0.0);
}

void ZSEngine::ProcessMidiEvents(int frame, double& phase) {
  for (; !midiQueue_.IsEmpty() && midiQueue_.Peek().offset <= frame; midiQueue_.Remove()) {
    const IMidiEvent& event = midiQueue_.Peek();
    const EMidiStatusKind kind = event.GetStatusKind();
    if (kind == EMidiStatusKind::NoteOn && event.GetVelocity() > 0) {
      HandleNoteOn(event, phase);
    } else if (kind == EMidiStatusKind::NoteOn || kind == EMidiStatusKind::NoteOff) {
      if (IsEnvelopeActive()) envelope_.Release();
    }
  }
}

void ZSEngine::HandleNoteOn(const IMidiEvent& event, double& phase) {
  const bool isC = event.GetNoteNumber() % kNotesPerOctave == 0;
  if (isC) {
    phase = 0.0;
    resetIndicator_ = 1.0;
  }
  if (active_.control != EControlMode::MidiStep) return;

  const double step = 1.0 / active_.partialCount * kMidiStep;
  phase += down_ ? -step : step;
  if (!isC) trigIndicator_ = 1.0;
  alternateRight_ = !alternateRight_;
  if (IsEnvelopeActive()) {
    const double velocity = static_cast<double>(event.GetVelocity()) / IMidiEvent::kMaxDataValue;
    envelope_.Trigger(std::pow(velocity, kVelocityCurve));
  }
}

bool ZSEngine::IsEnvelopeActive() const {
  return active_.control == EControlMode::MidiStep && active_.envelope;
}

void ZSEngine::Synthesise(int toneCount, double inLeft, double inRight, double& left,
                          double& right) {
  if (active_.stereo == EStereoMode::Dual) {
    SynthesiseChannel(channels_[kLeft], toneCount, SafeForFeedback(inLeft), left);
    SynthesiseChannel(channels_[kRight], toneCount, SafeForFeedback(inRight), right);
  } else {
    SynthesiseSingle(toneCount, SafeForFeedback(inLeft), left, right);
  }
  if (active_.effect == EEffectMode::AMSine) carrier_.Process(left, right);
  if (active_.effect == EEffectMode::AMInput) {
    left *= inLeft;
    right *= inRight;
  }
}

void ZSEngine::SynthesiseSingle(int toneCount, double in, double& left, double& right) {
  Channel& channel = channels_[kLeft];
  switch (active_.effect) {
    case EEffectMode::Tone:
    case EEffectMode::AMSine:
      for (int i = 0; i < toneCount; ++i) {
        if (active_.harmonics) {
          channel.oscillators[i].ProcessStereoHarmonics(left, right, smoothedHarmonicLevels_);
        } else {
          channel.oscillators[i].ProcessStereo(left, right);
        }
      }
      break;
    case EEffectMode::AMInput:
      for (int i = 0; i < kEffectPartials; ++i) channel.oscillators[i].ProcessStereo(left, right);
      break;
    case EEffectMode::Phaser:
      for (ZSPhaser& phaser : channel.phasers) phaser.ProcessStereo(in, left, right);
      break;
    case EEffectMode::Flanger:
      for (ZSComb& comb : channel.combs) comb.ProcessStereo(in, left, right);
      break;
    case EEffectMode::Filter:
      for (ZSResonator& resonator : channel.resonators) resonator.ProcessStereo(in, left, right);
      break;
  }
}

void ZSEngine::SynthesiseChannel(Channel& channel, int toneCount, double in, double& out) {
  switch (active_.effect) {
    case EEffectMode::Tone:
    case EEffectMode::AMSine:
      for (int i = 0; i < toneCount; ++i) {
        if (active_.harmonics) {
          channel.oscillators[i].ProcessHarmonics(out, smoothedHarmonicLevels_);
        } else {
          channel.oscillators[i].Process(out);
        }
      }
      break;
    case EEffectMode::AMInput:
      for (int i = 0; i < kEffectPartials; ++i) channel.oscillators[i].Process(out);
      break;
    case EEffectMode::Phaser:
      for (ZSPhaser& phaser : channel.phasers) phaser.Process(in, out);
      break;
    case EEffectMode::Flanger:
      for (ZSComb& comb : channel.combs) comb.Process(in, out);
      break;
    case EEffectMode::Filter:
      for (ZSResonator& resonator : channel.resonators) resonator.Process(in, out);
      break;
  }
}

void ZSEngine::Mix(double inLeft, double inRight, double& left, double& right) {
  const double envelope = IsEnvelopeActive() ? envelopeSmoother_.Process(envelope_.Process()) : 1.0;
  const double wet = wetSmoother_.Process(wetGain_);
  const double dry = drySmoother_.Process(dryGain_);
  const double fade = fade_.Process();
  const auto mix = [&](double in, double& out) {
    out *= envelope;
    out = active_.softClip ? std::tanh(std::tanh(out) * wet) : out * wet;
    out = (out + in * dry) * fade;
  };
  mix(inLeft, left);
  mix(inRight, right);
}
