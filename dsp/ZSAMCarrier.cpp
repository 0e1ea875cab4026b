#include "dsp/ZSAMCarrier.h"

namespace {

double Modulate(double in, double carrier, double depth) {
  return (carrier + 1.0) * 0.5 * depth * in + in * (1.0 - depth);
}

}  // namespace

void ZSAMCarrier::SetSampleRate(double sampleRate) {
  left_.SetSampleRate(sampleRate);
  right_.SetSampleRate(sampleRate);
}

void ZSAMCarrier::Process(double& left, double& right) {
  const double depth = depthSmoother_.Process(depth_);
  left = Modulate(left, left_.Process(), depth);
  right = Modulate(right, right_.Process(), depth);
}
