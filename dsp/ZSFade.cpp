#include "dsp/ZSFade.h"

#include <algorithm>

size_t ZSFade::Process(tkDSP::Output gains) {
  if (step_ == 0.0) {
    std::fill(gains.begin(), gains.end(), gain_);
    return gains.size();
  }
  if (IsSilent()) {
    gain_ = 0.0;
    step_ = kStepSize;
  }
  size_t count = 0;
  do {
    if (gain_ > 1.0) {
      gain_ = 1.0;
      // A fade-out that began just as the fade-in ended must go on, or its change is never made.
      step_ = std::min(step_, 0.0);
    }
    gains[count++] = gain_;
    gain_ += step_;
  } while (count < gains.size() && !IsSilent());
  return count;
}
