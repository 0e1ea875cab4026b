/*
 * Multiplies each channel by its own carrier, with one smoothed depth curve for both.
 */
#include "dsp/ZSAMCarrier.h"

namespace {

void Modulate(tkDSP::Output samples, tkDSP::WTOsc& carrier, ZSSmoother::Curve depth) {
  tkDSP::RunBuffer wave(samples.size());
  carrier.Process(wave);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The carrier is moved from -1..1 to 0..1 and blended with a constant 1. At depth 0.5 the gain
    // swings 0.5..1.
    samples[i] *= (wave[i] + 1.0) * 0.5 * depth[i] + (1.0 - depth[i]);
  }
}

}  // namespace

void ZSAMCarrier::SetSampleRate(double sampleRate) {
  left_.SetSampleRate(sampleRate);
  right_.SetSampleRate(sampleRate);
}

void ZSAMCarrier::Process(tkDSP::Output left, tkDSP::Output right) {
  const ZSSmoother::Curve depth = depthSmoother_.Process(depth_, left.size());
  Modulate(left, left_, depth);
  Modulate(right, right_, depth);
}
