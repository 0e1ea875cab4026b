// The work at audio rate. A block is cut into runs at each note, partial update and mode change.

#include <algorithm>
#include <cmath>
#include <limits>

#include "dsp/SoftClip.h"
#include "dsp/ZSEngine.h"

using tkDSP::Input;
using tkDSP::Output;
using tkDSP::RunBuffer;

namespace {

// A sample that is not finite, or large enough to overflow, would circulate for good.
RunBuffer MakeSafeForFeedback(Input in) {
  RunBuffer safe(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // NaN fails the comparison and so becomes 0 too.
    safe[i] = std::abs(in[i]) <= std::numeric_limits<float>::max() ? in[i] : 0.0;
  }
  return safe;
}

void Silence(Output samples) { std::fill(samples.begin(), samples.end(), 0.0); }

void Multiply(Output samples, Input factors) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= factors[i];
}

}  // namespace

// Each pass renders one run. Pending modes and due notes come first, and only then is the length
// counted, since handled notes have left the queue. The partials are placed before the units
// sound.
void ZSEngine::Render(const double* const* inputs, double* const* outputs, int frameCount) {
  // Both are read once per block: more partials, or movement after midi step, wait for the next.
  const int toneCount = active_.partialCount;
  // In cycles per sample: a rate of 0.48 at 48000 gives 0.00001.
  double increment = (down_ ? -rate_ : rate_) / sampleRate_;
  if (active_.control == EControlMode::MidiStep) increment = 0.0;

  for (int frame = 0; frame < frameCount;) {
    if (fade_.IsSilent()) ApplyPendingModes();
    // The modes just applied may have switched midi step on, where only notes move the phase.
    if (active_.control == EControlMode::MidiStep) increment = 0.0;
    ProcessMidiEvents(frame, phase_);

    RunBuffer fade(CountFramesToNextEvent(frame, frameCount));
    // Can be less than asked, as the fade stops on reaching silence. Everything below uses this
    // length, and the next pass applies the pending modes.
    const size_t length = fade_.Process(fade);
    const StereoInput in{{inputs[kLeft] + frame, length}, {inputs[kRight] + frame, length}};
    StereoRun wet(length);

    MovePartials(increment, length);
    Synthesise(toneCount, in, wet);
    if (IsEnvelopeActive()) ApplyEnvelope(wet);
    Mix(in, wet, fade, outputs[kLeft] + frame, outputs[kRight] + frame);
    DimIndicators(length);
    frame += static_cast<int>(length);
  }
}

// The nearest of next note, block end, partial update and longest run. At frame 10 of 64, with a
// note at 50, an interval of 32 and the counter at 20, that is 12 frames if kMaxRunLength allows.
size_t ZSEngine::CountFramesToNextEvent(int frame, int frameCount) const {
  const int end =
      midiQueue_.IsEmpty() ? frameCount : std::min(midiQueue_.Peek().offset, frameCount);
  // After a drop in the sample rate the counter can lie beyond the interval, for one frame.
  const int toUpdate = std::max(controlInterval_ - controlCounter_, 1);
  return std::min<size_t>(std::min(end - frame, toUpdate), tkDSP::kMaxRunLength);
}

void ZSEngine::MovePartials(double increment, size_t frameCount) {
  RunBuffer centre(frameCount);
  centreGlide_.Process(centre_, centre);
  // The glide advances through the whole run, but the partials see its value at the first frame.
  glidedCentre_ = centre[0];
  if (controlCounter_ == 0) {
    active_.stereo == EStereoMode::Dual ? UpdatePartialsDual(phase_) : UpdatePartials(phase_);
  }
  // Runs end where an update is due, so the counter meets 0 exactly: 20 + 12 frames of 32 wrap to
  // 0.
  controlCounter_ = (controlCounter_ + static_cast<int>(frameCount)) % controlInterval_;
  // One multiplication would round differently, and the block size would change notes.
  for (size_t i = 0; i < frameCount; ++i) phase_ += increment;
}

void ZSEngine::Synthesise(int toneCount, const StereoInput& in, StereoRun& wet) {
  harmonics_.Advance(in.left.size());
  if (active_.harmonics && IsToneMode(active_.effect)) harmonics_.Prepare(in.left.size());

  // The units add to their outputs, so these have to start from zero.
  Silence(wet.left);
  Silence(wet.right);
  if (active_.stereo == EStereoMode::Dual) {
    SynthesiseChannel(channels_[kLeft], toneCount, MakeSafeForFeedback(in.left), wet.left);
    SynthesiseChannel(channels_[kRight], toneCount, MakeSafeForFeedback(in.right), wet.right);
  } else {
    // One bank of units, fed from the left input, serves both sides.
    SynthesisePanned(toneCount, MakeSafeForFeedback(in.left), wet.left, wet.right);
  }

  if (active_.effect == EEffectMode::AMSine) carrier_.Process(wet.left, wet.right);
  if (active_.effect == EEffectMode::AMInput) {
    // Each side is multiplied by its own input, so the right input counts here even in Single.
    Multiply(wet.left, in.left);
    Multiply(wet.right, in.right);
  }
}

void ZSEngine::SynthesisePanned(int toneCount, Input in, Output left, Output right) {
  Channel& channel = channels_[kLeft];
  switch (active_.effect) {
    case EEffectMode::Tone:
    case EEffectMode::AMSine:
      for (int i = 0; i < toneCount; ++i) {
        if (active_.harmonics) {
          channel.oscillators[i].ProcessStereoHarmonics(left, right, harmonics_);
        } else {
          channel.oscillators[i].ProcessStereo(left, right);
        }
      }
      break;
    case EEffectMode::AMInput:
      // The count is that of GetLayout for this mode, not toneCount. Harmonics stay out, as
      // Prepare runs for the tone modes only.
      for (int i = 0; i < kEffectPartials; ++i) channel.oscillators[i].ProcessStereo(left, right);
      break;
    case EEffectMode::Phaser:
      ZSPhaser::ProcessStereo(channel.phasers, in, left, right);
      break;
    case EEffectMode::Flanger:
      for (ZSComb& comb : channel.combs) comb.ProcessStereo(in, left, right);
      break;
    case EEffectMode::Filter:
      for (ZSResonator& resonator : channel.resonators) resonator.ProcessStereo(in, left, right);
      break;
  }
}

// The counterpart of SynthesisePanned for Dual: each unit reaches its side through its left gain
// alone, which UpdatePartialsDual sets to the full gain.
void ZSEngine::SynthesiseChannel(Channel& channel, int toneCount, Input in, Output out) {
  switch (active_.effect) {
    case EEffectMode::Tone:
    case EEffectMode::AMSine:
      for (int i = 0; i < toneCount; ++i) {
        if (active_.harmonics) {
          channel.oscillators[i].ProcessHarmonics(out, harmonics_);
        } else {
          channel.oscillators[i].Process(out);
        }
      }
      break;
    case EEffectMode::AMInput:
      for (int i = 0; i < kEffectPartials; ++i) channel.oscillators[i].Process(out);
      break;
    case EEffectMode::Phaser:
      ZSPhaser::Process(channel.phasers, in, out);
      break;
    case EEffectMode::Flanger:
      for (ZSComb& comb : channel.combs) comb.Process(in, out);
      break;
    case EEffectMode::Filter:
      for (ZSResonator& resonator : channel.resonators) resonator.Process(in, out);
      break;
  }
}

void ZSEngine::ApplyEnvelope(StereoRun& wet) {
  RunBuffer gains(wet.left.GetLength());
  // The envelope gives a new target each frame, so the smoother runs one frame at a time. Both
  // sides share the result, because a second pass would advance the envelope twice.
  for (double& gain : Output(gains)) gain = envelopeSmoother_.Process(envelope_.Process(), 1)[0];
  Multiply(wet.left, gains);
  Multiply(wet.right, gains);
}

void ZSEngine::Mix(const StereoInput& in, StereoRun& wet, Input fade, double* left, double* right) {
  const size_t length = in.left.size();
  // Taken once, ahead of both sides, because each Process call moves the smoother on.
  const ZSSmoother::Curve wetGain = wetSmoother_.Process(wetGain_, length);
  const ZSSmoother::Curve dryGain = drySmoother_.Process(dryGain_, length);
  const auto mix = [&](Input dry, Output samples, double* out) {
    // Clipped on both sides of the gain: the presets are voiced for it.
    if (active_.softClip) tkDSP::SoftClip(samples);
    for (size_t i = 0; i < length; ++i) samples[i] *= wetGain[i];
    if (active_.softClip) tkDSP::SoftClip(samples);
    // The fade covers the dry signal as well: at fade 0.5, 0.6 of wet and 0.2 of dry give 0.4.
    for (size_t i = 0; i < length; ++i) out[i] = (samples[i] + dry[i] * dryGain[i]) * fade[i];
  };
  mix(in.left, wet.left, left);
  mix(in.right, wet.right, right);
}
