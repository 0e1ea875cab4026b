/*
 * Runs a bank of all-pass chains with feedback in parallel lanes and adds each result to the
 * output through its unit's own gain. Filter copies coefficients and states from the units into
 * lanes, computes the run there and writes the states back, so a unit's members are current only
 * between runs. Process and ProcessStereo differ only in the mixing.
 */
#include "dsp/ZSPhaser.h"

#include <algorithm>

using tkDSP::FlushDenormal;
using tkDSP::Input;
using tkDSP::Output;

namespace {

/// One value for each phaser of a bank, two to an SSE2 register.
struct Lanes {
  using Pair = double __attribute__((vector_size(2 * sizeof(double))));
  // Rounded up: five units take three pairs. The sixth lane is computed along with the rest but
  // its result is not read.
  static constexpr int kPairCount = (ZSPhaser::kBankSize + 1) / 2;

  double Get(int lane) const { return pairs[lane / 2][lane % 2]; }
  void Set(int lane, double value) { pairs[lane / 2][lane % 2] = value; }

  Pair pairs[kPairCount] = {};
};

void PassThroughStage(const Lanes& coefficient, Lanes& state, Lanes& signal) {
  for (int i = 0; i < Lanes::kPairCount; ++i) {
    // The state needs both the new output and the old input, so the signal is overwritten last.
    const Lanes::Pair y = state.pairs[i] - coefficient.pairs[i] * signal.pairs[i];
    state.pairs[i] = coefficient.pairs[i] * y + signal.pairs[i];
    signal.pairs[i] = y;
  }
}

}  // namespace

void ZSPhaser::SetFreq(double hertz) {
  // At 48000, 4800 hertz is a share of 0.2 and gives 0.8 / 1.2 = 0.667. For positive frequencies
  // the coefficient stays between -1 and 1.
  const double shareOfNyquist = hertz / (sampleRate_ * 0.5);
  coefficient_ = (1.0 - shareOfNyquist) / (1.0 + shareOfNyquist);
}

void ZSPhaser::Reset(int stageCount) {
  stageCount_ = std::clamp(stageCount, 1, kMaxStages);
  states_.fill(0.0);
  lastOutput_ = 0.0;
}

void ZSPhaser::Process(Bank& bank, Input in, Output out) {
  const BankOutput filtered = Filter(bank, in);
  for (int unit = 0; unit < kBankSize; ++unit) {
    bank[unit].gain_.Add(Input(filtered[unit]).first(in.size()), out);
  }
}

void ZSPhaser::ProcessStereo(Bank& bank, Input in, Output left, Output right) {
  const BankOutput filtered = Filter(bank, in);
  for (int unit = 0; unit < kBankSize; ++unit) {
    bank[unit].gain_.AddStereo(Input(filtered[unit]).first(in.size()), left, right);
  }
}

ZSPhaser::BankOutput ZSPhaser::Filter(Bank& bank, Input in) {
  // The first unit's count holds for the whole bank, so all units must be reset to the same one.
  const int stageCount = bank.front().stageCount_;
  Lanes coefficient;
  Lanes feedback;
  Lanes signal;
  std::array<Lanes, kMaxStages> states;
  for (int unit = 0; unit < kBankSize; ++unit) {
    coefficient.Set(unit, bank[unit].coefficient_);
    feedback.Set(unit, bank[unit].feedback_);
    signal.Set(unit, bank[unit].lastOutput_);
    for (int stage = 0; stage < stageCount; ++stage) {
      states[stage].Set(unit, bank[unit].states_[stage]);
    }
  }

  BankOutput out;
  for (size_t frame = 0; frame < in.size(); ++frame) {
    for (int i = 0; i < Lanes::kPairCount; ++i) {
      // The signal still holds the last stage's output from the frame before, which is the
      // feedback.
      signal.pairs[i] = signal.pairs[i] * feedback.pairs[i] + in[frame];
    }
    for (int stage = stageCount - 1; stage >= 0; --stage) {
      PassThroughStage(coefficient, states[stage], signal);
    }
    for (int unit = 0; unit < kBankSize; ++unit) out[unit][frame] = signal.Get(unit);
  }

  for (int unit = 0; unit < kBankSize; ++unit) {
    // Needs a run of at least one frame.
    bank[unit].lastOutput_ = FlushDenormal(out[unit][in.size() - 1]);
    for (int stage = 0; stage < stageCount; ++stage) {
      bank[unit].states_[stage] = FlushDenormal(states[stage].Get(unit));
    }
  }
  return out;
}
