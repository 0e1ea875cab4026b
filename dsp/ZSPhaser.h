#pragma once

#include <array>

#include "dsp/ZSPannedGain.h"

/// The phaser's unit: a chain of first-order all-pass stages with feedback, whose break frequency
/// follows one partial. Its process operations add to their outputs.
class ZSPhaser {
 public:
  static constexpr int kMaxStages = 24;

  /// Counts for the next SetFreq.
  void SetSampleRate(double sampleRate) { sampleRate_ = sampleRate; }
  void SetFreq(double hertz);
  void SetFeedback(double feedback) { feedback_ = feedback; }
  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }
  /// Empties the chain and gives it a new length.
  void Reset(int stageCount);

  void Process(double in, double& out);
  void ProcessStereo(double in, double& left, double& right);

 private:
  double Filter(double in);

  double sampleRate_ = tkDSP::kDefaultSampleRate;
  double coefficient_ = 0.0;
  double feedback_ = 0.0;
  int stageCount_ = 2;
  std::array<double, kMaxStages> states_{};
  double lastOutput_ = 0.0;
  ZSPannedGain gain_;
};
