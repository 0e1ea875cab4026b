#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Two allpass chains on one input. From 20 Hz to 20 kHz (or 45 % of a lower sample rate), output B
/// lags output A by 90 degrees, to within 0.6. It does not flush subnormal values.
class FxPhaseSplitter {
 public:
  explicit FxPhaseSplitter(double sampleRate);

  void ProcessSample(double in, double& outA, double& outB);
  void Process(const double* in, double* outA, double* outB, int32_t count);

 private:
  static constexpr size_t kChainLength = 6;

  struct Section {
    double x1 = 0.0;
    double y1 = 0.0;
    double coefficient = 0.0;
  };
  using Chain = std::array<Section, kChainLength>;

  static double TickChain(Chain& chain, double in);

  Chain chainA_;
  Chain chainB_;
};
