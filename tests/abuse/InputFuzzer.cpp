// A libFuzzer target for all that reaches the plug-in from outside. The first byte chooses the
// kind of input. The others overwrite a valid one of that kind, so that the fuzzer spends its time
// behind the header checks, or stand alone.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "framework/ProgramFile.h"
#include "plugin/ZintraSeries.h"

namespace {

constexpr struct {
  void (*write)(DrovaBase&, IStateChunk&);
  void (*read)(DrovaBase&, const IStateChunk&);
} kKinds[] = {
    {[](DrovaBase& plug, IStateChunk& bytes) { plug.WriteStateChunk(bytes); },
     [](DrovaBase& plug, const IStateChunk& bytes) { plug.ReadStateChunk(bytes, 0); }},
    {[](DrovaBase& plug, IStateChunk& bytes) { plug.SerializePresets(bytes); },
     [](DrovaBase& plug, const IStateChunk& bytes) { plug.UnserializePresets(bytes, 0); }},
    {[](DrovaBase& plug, IStateChunk& bytes) { bytes = WriteProgramBytes(plug); },
     [](DrovaBase& plug, const IStateChunk& bytes) { ApplyProgramBytes(plug, bytes); }},
    {[](DrovaBase& plug, IStateChunk& bytes) { bytes = WriteBankBytes(plug); },
     [](DrovaBase& plug, const IStateChunk& bytes) { ApplyBankBytes(plug, bytes); }},
};
constexpr uint8_t kStandsAlone = 0x80;

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckValues(const DrovaBase& plug) {
  for (int i = 0; i < plug.GetParameterCount(); ++i) {
    const IParameter& parameter = *plug.ParameterAt(i);
    Require(parameter.GetValue() >= parameter.GetMinimum());
    Require(parameter.GetValue() <= parameter.GetMaximum());
  }
}

void CheckSound(DrovaBase& plug) {
  // Long enough for the fade to bring the new modes in.
  std::array<double, 1200> left{}, right{};
  left.fill(0.5);
  double* const channels[] = {left.data(), right.data()};
  plug.ReceiveMidiEvent({1000, 0x90, 62, 100});
  plug.BindInputBuffers(0, 2, channels);
  plug.BindOutputBuffers(0, 2, channels);
  plug.ProcessAttachedBlock(left.size());
  for (size_t i = 0; i < left.size(); ++i) Require(std::isfinite(left[i] + right[i]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto& kind = kKinds[data[0] % std::size(kKinds)];
  const std::span<const uint8_t> input(data + 2, size - 2);

  ZintraSeries plug;
  IStateChunk bytes(input);
  if (!(data[0] & kStandsAlone)) {
    bytes.Clear();
    kind.write(plug, bytes);
    const std::span<uint8_t> patched = bytes.GetBytes().subspan(data[1] % bytes.GetSize());
    std::copy_n(input.begin(), std::min(input.size(), patched.size()), patched.begin());
  }
  kind.read(plug, bytes);
  CheckValues(plug);
  CheckSound(plug);
  // What a bank brought reaches the parameters as its presets are recalled.
  for (int preset = 0; preset < plug.GetPresetCount(); ++preset) {
    plug.RecallPreset(preset);
    CheckValues(plug);
  }
  return 0;
}
