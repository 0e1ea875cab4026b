#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "framework/Text.h"
#include "plugin/ParameterId.h"
#include "tools/host/HostedPlugin.h"

#ifdef _WIN32
#include "tests/support/HostWindow.h"
#include "tools/host/PluginModule.h"

/// Runs this thread's message loop, as a host's editor thread does, until `done` holds.
inline bool RunEditorThreadUntil(vst3::IComponent& /*component*/,
                                 const std::function<bool()>& done) {
  return PumpUntil(done);
}
#else
#include "framework/vst3/DrovaVST3.h"
#include "framework/vst3/Factory.h"

/// Stands for the DLL where the plug-in is linked into the test, under the sanitizers.
struct PluginModule {
  explicit PluginModule(const char* /*path*/) {}
  static vst3::Ref<vst3::IPluginFactory> Factory() {
    return vst3::Ref<vst3::IPluginFactory>(GetPluginFactory());
  }
};

/// Without a message loop, this plays one tick of the binding's timer on the editor thread.
inline bool RunEditorThreadUntil(vst3::IComponent& component, const std::function<bool()>& done) {
  dynamic_cast<DrovaVST3&>(component).ReportValueChanges();
  return done();
}
#endif

inline constexpr vst3::ParamId kPreset = FourCharCode("prst");
inline constexpr vst3::ParamId kBypass = FourCharCode("bpas");
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// Factory presets that draw no random numbers.
inline constexpr int kBellsPreset = 3;
inline constexpr int kGatedPreset = 25;
inline constexpr int kPhaserPreset = 26;

template <class Sample>
using Channels = std::vector<std::vector<Sample>>;

/// A different tone in each channel. Every sample is exact in single precision.
template <class Sample>
Channels<Sample> TestSignal(int channels, int frames) {
  Channels<Sample> signal(channels, std::vector<Sample>(frames));
  for (int channel = 0; channel < channels; ++channel) {
    for (int i = 0; i < frames; ++i) {
      signal[channel][i] = static_cast<float>(0.25 * std::sin(0.05 * (channel + 1) * i));
    }
  }
  return signal;
}

template <class Sample>
double Peak(const std::vector<Sample>& samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Processes `input` in calls of `blockSize` frames. A sample that is not written stays 9.
template <class Sample>
Channels<Sample> Render(HostedPlugin& plugin, Channels<Sample> input, int outputs,
                        int blockSize = 512) {
  const int frames = static_cast<int>(input[0].size());
  Channels<Sample> output(outputs, std::vector<Sample>(frames, 9));
  for (int start = 0; start < frames; start += blockSize) {
    std::vector<Sample*> from;
    std::vector<Sample*> to;
    for (auto& channel : input) from.push_back(&channel[start]);
    for (auto& channel : output) to.push_back(&channel[start]);
    EXPECT_EQ(plugin.Process<Sample>(from, to, std::min(blockSize, frames - start)),
              vst3::kResultOk);
  }
  return output;
}

/// One initialised instance, reached only as a host reaches it.
class Vst3Test : public testing::Test {
 protected:
  double Plain(vst3::ParamId id) {
    return controller_.normalizedParamToPlain(id, controller_.getParamNormalized(id));
  }

  PluginModule module_{ZINTRA_MODULE_PATH};
  HostedPlugin plugin_{*module_.Factory()};
  vst3::IComponent& component_ = plugin_.Component();
  vst3::IAudioProcessor& processor_ = plugin_.Processor();
  vst3::IEditController& controller_ = plugin_.Controller();
};
