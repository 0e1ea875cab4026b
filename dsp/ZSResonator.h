#pragma once

#include "dsp/ZSPannedGain.h"
#include "dsp/ZSRamp.h"

/// The filter mode's unit: y = gain·x − b1·y1 − a·y2, a two-pole resonator at one partial's pitch
/// that keeps the level of white noise. Its process operations add to their outputs.
///
/// Retuned as it stands, this recursion swells by up to the ratio of the two frequencies, which is
/// 60 dB when a partial wraps. So y2 is restated for each new pair of poles, such that the ringing
/// keeps its amplitude and phase.
class ZSResonator {
 public:
  ZSResonator();

  /// Silences the ringing.
  void SetSampleRate(double sampleRate);
  void SetFreq(double hertz);
  void SetBandwidth(double hertz);
  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }

  void Process(tkDSP::Input in, tkDSP::Output out);
  void ProcessStereo(tkDSP::Input in, tkDSP::Output left, tkDSP::Output right);

 private:
  static constexpr double kGlideMs = 5.0;

  /// A coefficient on its way to its latest value.
  struct Coefficient {
    double target = 0.0;
    ZSRamp ramp{kGlideMs};
  };

  void UpdateCoefficients();
  tkDSP::RunBuffer Filter(tkDSP::Input in);

  double sampleRate_ = tkDSP::kDefaultSampleRate;
  double centre_ = 100.0;
  double bandwidth_ = 10.0;
  Coefficient a_;
  Coefficient b1_;
  Coefficient inputGain_;
  double y1_ = 0.0;
  double quadrature_ = 0.0;  // The ringing a quarter of a cycle before y1; it stands for y2.
  ZSPannedGain gain_;
};
