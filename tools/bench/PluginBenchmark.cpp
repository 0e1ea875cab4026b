/*
 * Measures the whole plug-in: the audio of each factory preset, the redraw of an idle editor, and
 * the time and heap that one more instance takes. Only the first goes through MeasureRendering;
 * the others run their own timing loops.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "framework/Product.h"
#include "plugin/FactoryPresets.h"
#include "plugin/ZintraSeries.h"
#include "tests/support/WindowlessEditor.h"
#include "tools/bench/RenderBenchmark.h"

namespace {

void Preset(benchmark::State& state) {
  const auto preset = static_cast<int>(state.range(0));
  ZintraSeries plug;
  plug.ApplySampleRate(kBenchmarkSampleRate);
  plug.PrepareProcessing();
  plug.RecallPreset(preset);
  state.SetLabel(plug.PresetNameAt(preset));

  // A held note opens the envelope of the MIDI presets.
  IMidiEvent note;
  note.MakeNoteOn(62, 100, 0);
  MeasureRendering(state, [&](double** inputs, double** outputs, int frames) {
    plug.ReceiveMidiEvent(note);
    // One lock covers binding and processing. The note is sent before it is taken, again for each
    // block and without a note-off.
    const IMutexGuard guard(plug.GetLock());
    plug.BindInputBuffers(0, 2, inputs);
    plug.BindOutputBuffers(0, 2, outputs);
    plug.ProcessAttachedBlock(frames);
  });
}

/// One tick of the redraw timer while nobody touches a control.
void IdleEditorFrame(benchmark::State& state) {
  ZintraSeries plug;
  WindowlessEditor& editor = WindowlessEditor::Of(plug);
  // Uses up what is dirty after construction, so that the loop times idle ticks only.
  editor.Redraw();
  while (state.KeepRunning()) benchmark::DoNotOptimize(editor.Redraw());
}

double HeapBytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The first instance also fills the image cache, which the others share.
void FurtherInstance(benchmark::State& state) {
  const std::unique_ptr<DrovaBase> first = CreatePlugInstance();
  while (state.KeepRunning()) {
    const double before = HeapBytesInUse();
    const std::unique_ptr<DrovaBase> further = CreatePlugInstance();
    further->PrepareProcessing();
    // Read while `further` is alive, so it counts what an instance keeps. Each pass overwrites the
    // last, and the instance's destruction is timed as well.
    state.counters["heap_bytes"] = HeapBytesInUse() - before;
  }
}

BENCHMARK(Preset)->DenseRange(0, kPresetCount - 1);
BENCHMARK(IdleEditorFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FurtherInstance)->Unit(benchmark::kMillisecond);

}  // namespace
