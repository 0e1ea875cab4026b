/*
 * Times ZSEngine without the plug-in around it. Each registration fixes an effect mode, and its
 * Apply function supplies the combinations of arguments that Engine reads by position. Engine sets
 * up a fresh ZSEngine from them and passes its Render call to MeasureRendering.
 */
#include <benchmark/benchmark.h>

#include "dsp/ZSEngine.h"
#include "tools/bench/RenderBenchmark.h"

namespace {

void Engine(benchmark::State& state, EEffectMode mode) {
  ZSEngine engine;
  engine.SetSampleRate(kBenchmarkSampleRate);
  engine.SetEffectMode(mode);
  engine.SetStereoMode(state.range(0) != 0 ? EStereoMode::Dual : EStereoMode::Single);
  engine.SetSoftClip(state.range(1) != 0);
  engine.SetHarmonicsEnable(state.range(2) != 0);
  // The fourth argument means partials or stages, depending on the mode. EffectCases supplies only
  // three, so it must not be read for those modes.
  if (IsToneMode(mode)) engine.SetNumPartials(static_cast<int>(state.range(3)));
  if (mode == EEffectMode::Phaser) engine.SetPhaserStages(static_cast<int>(state.range(3)));
  engine.SetRate(0.05);
  engine.SetSpread(0.5);
  engine.SetFeedback(0.8);
  engine.SetAMFreqLeft(3.0);
  engine.SetAMFreqRight(440.0);
  engine.SetDryGain(0.5);
  // Set even when harmonics are off, so that the switch alone makes the difference between two
  // cases.
  for (int harmonic = 0; harmonic < 5; ++harmonic) engine.SetHarmonicLevel(harmonic, 0.3);

  MeasureRendering(state, [&](double** inputs, double** outputs, int frameCount) {
    engine.Render(inputs, outputs, frameCount);
  });
}

void ToneCases(benchmark::internal::Benchmark* cases) {
  cases->ArgNames({"dual", "clip", "harmonics", "partials"});
  // Gives 2 * 2 * 2 * 2 = 16 cases for each mode; the phaser has 8 and the other effects 4.
  cases->ArgsProduct({{0, 1}, {0, 1}, {0, 1}, {5, 20}});
}

// Harmonics play no part in the modes that work on the input.
void PhaserCases(benchmark::internal::Benchmark* cases) {
  cases->ArgNames({"dual", "clip", "harmonics", "stages"});
  cases->ArgsProduct({{0, 1}, {0, 1}, {0}, {6, 24}});
}

void EffectCases(benchmark::internal::Benchmark* cases) {
  cases->ArgNames({"dual", "clip", "harmonics"});
  cases->ArgsProduct({{0, 1}, {0, 1}, {0}});
}

BENCHMARK_CAPTURE(Engine, tone, EEffectMode::Tone)->Apply(ToneCases);
BENCHMARK_CAPTURE(Engine, am_sine, EEffectMode::AMSine)->Apply(ToneCases);
BENCHMARK_CAPTURE(Engine, am_input, EEffectMode::AMInput)->Apply(EffectCases);
BENCHMARK_CAPTURE(Engine, phaser, EEffectMode::Phaser)->Apply(PhaserCases);
BENCHMARK_CAPTURE(Engine, flanger, EEffectMode::Flanger)->Apply(EffectCases);
BENCHMARK_CAPTURE(Engine, filter, EEffectMode::Filter)->Apply(EffectCases);

}  // namespace
