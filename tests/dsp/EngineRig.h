#pragma once

#include <functional>
#include <span>
#include <vector>

#include "dsp/ZSEngine.h"

using Samples = std::vector<double>;
/// An input signal, by frame.
using Signal = std::function<double(int)>;

struct StereoSamples {
  Samples left;
  Samples right;
};

/// An engine at 44.1 kHz, standing still and without soft clipping, and the means to play it.
struct EngineRig {
  static constexpr int kRate = 44100;

  EngineRig();

  /// Runs the engine on the two input signals.
  StereoSamples Render(int frameCount, int blockSize = 500);
  /// Renders until fades, glides and smoothers have come to rest.
  void Settle() { Render(6000); }
  /// Leaves one partial audible, at that pitch and at the top of the profile.
  void Solo(double pitch);
  void NoteOn(int note, int velocity = 100, int offset = 0);
  void NoteOff(int note);
  double Pitch(int partial) const { return engine.GetLeftDisplay().GetPitch(partial); }

  ZSEngine engine;
  Signal leftInput;
  Signal rightInput;
  int frame = 0;
};

Signal Constant(double value);
Signal Sine(double hertz);
/// White, -1..1; the same frame always has the same value.
double Noise(int frame);

/// The amplitude of one frequency; exact for whole numbers of cycles.
double AmplitudeAt(std::span<const double> samples, double hertz, double rate = EngineRig::kRate);
double Peak(std::span<const double> samples);
/// NaN if a sample is.
double LargestDifference(std::span<const double> a, std::span<const double> b);
