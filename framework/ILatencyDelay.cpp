/*
 * Runs each input through its own ring of delay_ samples, with one write index shared by all rings
 * and kept from block to block.
 */
#include "framework/ILatencyDelay.h"

#include <algorithm>
#include <utility>

void ILatencyDelay::SetDelay(int samples) {
  const bool sized = rings_.ResizeFor<double>(int64_t{samples} * inputCount_, /*allowShrink=*/true);
  std::ranges::fill(rings_.As<double>(), 0.0);
  // Without memory the delay is 0, and RunBlock must not be called then.
  delay_ = sized ? samples : 0;
  writeIndex_ = 0;
}

void ILatencyDelay::RunBlock(double** inputs, double** outputs, int frames) {
  const std::span<double> rings = rings_.As<double>();
  const int channels = std::min(inputCount_, outputCount_);
  for (int frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      double& stored = rings[channel * delay_ + writeIndex_];
      // The stored sample is delay_ frames old and leaves as the new one takes its place. With
      // delay 3, channel 1 at index 2 uses element 5. The input is read before the output is
      // written, so both may share a buffer.
      outputs[channel][frame] = std::exchange(stored, inputs[channel][frame]);
    }
    writeIndex_ = (writeIndex_ + 1) % delay_;
  }
}
