/*
 * Draws the random targets and moves along the line between the last two, one step per tick.
 */
#include "dsp/LFNoise.h"

#include <cstdlib>

namespace tkDSP {
namespace {

constexpr int kRandomValueCount = 32768;

// rand() reaches 32767 on Windows and much further elsewhere.
int DrawRandom() { return std::rand() % kRandomValueCount; }

}  // namespace

LFNoise::LFNoise() : target_(static_cast<double>(DrawRandom()) / kRandomValueCount) {}

double LFNoiseL::Process() {
  if (phase_ >= 1.0) {
    // The old target becomes the new start, so the output does not jump where two lines meet.
    previousTarget_ = target_;
    target_ = DrawRandom() * 2.0 / kRandomValueCount - 1.0;
  }
  const double progress = WrapCycle(phase_);
  phase_ = increment_ + progress;
  return ((target_ - previousTarget_) * progress + previousTarget_) * depth_;
}

}  // namespace tkDSP
