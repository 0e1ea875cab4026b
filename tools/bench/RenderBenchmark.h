#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <random>

inline constexpr double kBenchmarkSampleRate = 48000.0;
inline constexpr int kBenchmarkBlockSize = 512;

/// Times `render(inputs, outputs, frameCount)` on stereo noise, once its fades and glides are over,
/// and reports the processor time per frame and how many times faster than real time that is.
template <typename Render>
void MeasureRendering(benchmark::State& state, Render render) {
  constexpr int kSettlingBlocks = 20;
  std::array<std::array<double, kBenchmarkBlockSize>, 2> in{};
  std::array<std::array<double, kBenchmarkBlockSize>, 2> out{};
  std::minstd_rand generator;
  std::uniform_real_distribution<double> noise(-0.5, 0.5);
  for (auto& channel : in) {
    for (double& sample : channel) sample = noise(generator);
  }
  double* inputs[] = {in[0].data(), in[1].data()};
  double* outputs[] = {out[0].data(), out[1].data()};

  for (int block = 0; block < kSettlingBlocks; ++block) {
    render(inputs, outputs, kBenchmarkBlockSize);
  }
  while (state.KeepRunning()) {
    render(inputs, outputs, kBenchmarkBlockSize);
    benchmark::DoNotOptimize(out);
  }

  using benchmark::Counter;
  state.counters["per_frame"] =
      Counter(kBenchmarkBlockSize, Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["real_time_factor"] =
      Counter(kBenchmarkBlockSize / kBenchmarkSampleRate, Counter::kIsIterationInvariantRate);
}
