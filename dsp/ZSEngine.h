#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dsp/ASREnv.h"
#include "dsp/IMidiEventQueue.h"
#include "dsp/LFNoise.h"
#include "dsp/ZSAMCarrier.h"
#include "dsp/ZSComb.h"
#include "dsp/ZSFade.h"
#include "dsp/ZSHarmonics.h"
#include "dsp/ZSModes.h"
#include "dsp/ZSOsc.h"
#include "dsp/ZSPartialDisplay.h"
#include "dsp/ZSPhaser.h"
#include "dsp/ZSRamp.h"
#include "dsp/ZSResonator.h"
#include "dsp/ZSScaleQuantiser.h"
#include "dsp/ZSSmoother.h"
#include "dsp/ZSTables.h"

/// The signal processor. Its partials sit at equal distances on a circle that the common phase
/// turns; a position on the circle gives a pitch and an amplitude, and each partial fades out
/// before it wraps, so that the sum seems to rise or fall for ever.
///
/// Pitches are in semitones on the scale of MIDI notes; gains are linear. The engine has no lock:
/// everything but the displays is used with the [plug-in lock held].
class ZSEngine {
 public:
  /// `maxPartialCount` is 5..20.
  explicit ZSEngine(int maxPartialCount = kMaxPartials);

  /// Reads two inputs and overwrites two outputs; an output may be its own channel's input, but
  /// not the other's. Allocates nothing. [audio thread]
  void Render(const double* const* inputs, double* const* outputs, int frameCount);

  /// Ignores a rate that gives no usable control interval: below 200 Hz or above 13 MHz.
  void SetSampleRate(double sampleRate);

  // Deferred settings: a new value starts the fade and takes effect once the output is silent.
  void SetControlMode(EControlMode mode);
  void SetEffectMode(EEffectMode mode);
  void SetStereoMode(EStereoMode mode);
  void SetEnvEnable(bool enable);
  void SetSoftClip(bool enable);
  void SetFlangerPolarity(bool negative);
  /// Up to 24.
  void SetPhaserStages(int count);
  /// 1 up to the maximum partial count.
  void SetNumPartials(int count);
  /// Starts the fade even for an unchanged value, so that every preset recall passes through it.
  void SetHarmonicsEnable(bool enable);

  // Immediate settings. Those with a range given are limited to it.
  /// 0..127; reached in a glide.
  void SetCentre(double pitch);
  void SetHalfRange(double semitones) { halfRange_ = semitones; }
  /// Turns of the circle per second.
  void SetRate(double rate) { rate_ = rate; }
  void SetDirection(bool down) { down_ = down; }
  /// 0 (bell) to 1 (raised cosine).
  void SetShape(double shape);
  /// 0..1: the width of the panning, or in dual mode the right set's lead in partial spacings.
  void SetSpread(double spread);
  void SetPanMode(EPanMode mode) { panMode_ = mode; }
  void SetStereoDetune(double semitones) { stereoDetune_ = semitones; }
  /// The frequency of pitch 69.
  void SetA440(double hertz) { a440_ = hertz; }
  /// An EScale; anything outside the table selects its last scale.
  void SetScale(int index);
  /// 0..11.
  void SetScaleRoot(int root);
  /// `index` 0..4 stands for harmonics 2 to 6.
  void SetHarmonicLevel(int index, double level) { harmonics_.SetLevel(index, level); }
  void SetNoiseDepth(double semitones) { noiseDepth_ = semitones; }
  void SetNoiseRate(double hertz);
  /// 0..1.
  void SetAMDepth(double depth);
  void SetAMFreqLeft(double hertz) { carrier_.GetLeft().SetFreq(hertz); }
  void SetAMFreqRight(double hertz) { carrier_.GetRight().SetFreq(hertz); }
  /// 0.01..0.95. It also narrows the filter mode's resonances.
  void SetFeedback(double feedback);
  /// 0..1.
  void SetDryGain(double gain);
  /// 0..1.
  void SetWetGain(double gain);

  /// For its stage times, which count at 44.1 kHz whatever the sample rate.
  tkDSP::ASREnvE& GetEnvelope() { return envelope_; }
  /// Takes a block's notes before the block is rendered.
  IMidiEventQueue& GetMidiQueue() { return midiQueue_; }

  /// 1 after a step, and dark again after 12500 samples.
  double GetTrigIndicator() const { return trigIndicator_; }
  /// The same for a C.
  double GetResetIndicator() const { return resetIndicator_; }
  /// [any thread]
  const ZSPartialDisplay& GetLeftDisplay() const { return channels_[kLeft].display; }
  /// Written in dual stereo mode only. [any thread]
  const ZSPartialDisplay& GetRightDisplay() const { return channels_[kRight].display; }

 private:
  static constexpr int kLeft = 0;
  static constexpr int kRight = 1;
  static constexpr int kEffectPartials = ZSPhaser::kBankSize;
  static constexpr int kHighestPitch = 127;
  static constexpr double kToneLevel = 3.5;  // Shared among the partials.

  /// In auto step a partial's amplitude changes only together with its note.
  struct HeldStep {
    int note = 0;
    int profileIndex = 0;
  };

  /// One set of partials. Single stereo mode plays only the left set, and pans it.
  struct Channel {
    std::vector<ZSOsc> oscillators;
    ZSPhaser::Bank phasers;
    std::array<ZSComb, kEffectPartials> combs;
    std::array<ZSResonator, kEffectPartials> resonators;
    std::array<HeldStep, kMaxPartials> heldSteps;
    ZSPartialDisplay display;
  };

  /// How the partials are spread over the circle and over the stereo field.
  struct Layout {
    int count;
    double spacing;
    double panStep;
  };

  /// A partial before noise and detuning.
  struct Placement {
    double pitch;
    int profileIndex;
  };

  /// What a partial asks of its unit.
  struct Voicing {
    double frequency;
    double gain;
  };

  /// One run of the two inputs.
  struct StereoInput {
    tkDSP::Input left;
    tkDSP::Input right;
  };

  /// One run of the wet signal.
  struct StereoRun {
    explicit StereoRun(size_t length) : left(length), right(length) {}

    tkDSP::RunBuffer left;
    tkDSP::RunBuffer right;
  };

  // ZSEngine.cpp
  template <typename T>
  void Defer(T& pending, T value);
  void ApplyPendingModes();

  // ZSEnginePartials.cpp
  void BuildPitchWindow();
  void UpdatePartials(double phase);
  void UpdatePartialsDual(double phase);
  Layout GetLayout(EEffectMode mode) const;
  double GetRawPitch(double centre, double position) const;
  Placement Place(HeldStep& held, double centre, double position) const;
  double DrawPitchNoise(int partial);
  Voicing Voice(Channel& channel, int partial, double pitch, int profileIndex);
  double GetPan(const Layout& layout, int partial) const;
  static void TuneUnit(Channel& channel, EEffectMode mode, int partial, double frequency,
                       double leftGain, double rightGain);

  // ZSEngineMidi.cpp
  void ProcessMidiEvents(int frame, double& phase);
  void HandleNoteOn(const IMidiEvent& event, double& phase);
  bool IsEnvelopeActive() const;
  void DimIndicators(size_t frameCount);

  // ZSEngineRender.cpp
  size_t CountFramesToNextEvent(int frame, int frameCount) const;
  void MovePartials(double increment, size_t frameCount);
  void Synthesise(int toneCount, const StereoInput& in, StereoRun& wet);
  void SynthesisePanned(int toneCount, tkDSP::Input in, tkDSP::Output left, tkDSP::Output right);
  void SynthesiseChannel(Channel& channel, int toneCount, tkDSP::Input in, tkDSP::Output out);
  void ApplyEnvelope(StereoRun& wet);
  void Mix(const StereoInput& in, StereoRun& wet, tkDSP::Input fade, double* left, double* right);

  const ZSTables tables_;
  std::array<double, kHighestPitch + 1> pitchWindow_{};
  ZSScaleQuantiser quantiser_;
  IMidiEventQueue midiQueue_;
  std::array<Channel, 2> channels_;
  std::vector<tkDSP::LFNoiseL> pitchNoise_;
  ZSAMCarrier carrier_{tables_.sine.data(), ZSTables::kSize};
  tkDSP::ASREnvE envelope_;

  ZSModes pending_;
  ZSModes active_;
  ZSFade fade_;
  double panStep_ = 0.0;  // Stays 0 until the first mode change.
  double amplitudeScale_ = 0.0;

  double sampleRate_ = tkDSP::kDefaultSampleRate;
  int controlInterval_ = 0;  // Samples between updates of the partials.
  int controlCounter_ = 0;
  double phase_ = 0.0;  // In turns; it is never wrapped.
  double rate_ = 0.01;
  bool down_ = false;

  double centre_ = 60.0;
  double glidedCentre_ = centre_;
  ZSRamp centreGlide_{20.0};  // Like the fade, it keeps its length in samples at any rate.
  double halfRange_ = 60.0;
  double a440_ = 440.0;
  double stereoDetune_ = 0.0;
  double noiseDepth_ = 0.0;
  double shape_ = 1.0;

  double spread_ = 0.0;
  EPanMode panMode_ = EPanMode::Alternate;
  bool alternateRight_ = false;
  int lastNoteOfFirstPartial_ = 0;

  ZSHarmonics harmonics_;
  double dryGain_ = 0.0;
  double wetGain_ = 1.0;
  ZSSmoother drySmoother_;
  ZSSmoother wetSmoother_;
  ZSSmoother envelopeSmoother_;

  double trigIndicator_ = 0.0;
  double resetIndicator_ = 0.0;
};
