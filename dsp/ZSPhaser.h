#pragma once

#include <array>

#include "dsp/ZSPannedGain.h"

/// The phaser's unit: a chain of first-order all-pass stages with feedback, whose break frequency
/// follows one partial. Its process operations add to their outputs.
class ZSPhaser {
 public:
  static constexpr int kMaxStages = 24;
  static constexpr int kBankSize = 5;
  /// Phasers with one stage count. They run side by side, because within one chain every stage
  /// has to wait for the stage before.
  using Bank = std::array<ZSPhaser, kBankSize>;

  /// Counts for the next SetFreq.
  void SetSampleRate(double sampleRate) { sampleRate_ = sampleRate; }
  void SetFreq(double hertz);
  void SetFeedback(double feedback) { feedback_ = feedback; }
  void SetGainTargets(double left, double right) { gain_.SetTargets(left, right); }
  /// Empties the chain and gives it a new length.
  void Reset(int stageCount);

  static void Process(Bank& bank, tkDSP::Input in, tkDSP::Output out);
  static void ProcessStereo(Bank& bank, tkDSP::Input in, tkDSP::Output left, tkDSP::Output right);

 private:
  using BankOutput = std::array<std::array<double, tkDSP::kMaxRunLength>, kBankSize>;

  static BankOutput Filter(Bank& bank, tkDSP::Input in);

  double sampleRate_ = tkDSP::kDefaultSampleRate;
  double coefficient_ = 0.0;
  double feedback_ = 0.0;
  int stageCount_ = 2;
  std::array<double, kMaxStages> states_{};
  double lastOutput_ = 0.0;
  ZSPannedGain gain_;
};
