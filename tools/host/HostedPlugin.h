#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/Ref.h"
#include "tools/host/EventList.h"
#include "tools/host/HostApplication.h"
#include "tools/host/ParameterChanges.h"

/// How a host runs a plug-in's audio.
struct AudioSettings {
  double sampleRate = 44100;
  int blockSize = 512;
  int inputs = 2;
  int outputs = 2;
  vst3::ESampleSize sampleSize = vst3::ESampleSize::Float32;
};

/// One instance of a single-component effect, initialised for as long as this object lives and
/// reached only through the format's interfaces. What a host cannot go on from, it throws as
/// std::runtime_error.
class HostedPlugin {
 public:
  /// Creates an instance of the factory's first class.
  explicit HostedPlugin(vst3::IPluginFactory& factory);
  explicit HostedPlugin(vst3::Ref<vst3::IComponent> component);
  ~HostedPlugin();

  HostApplication& Application() { return application_; }
  vst3::IComponent& Component() { return *component_; }
  vst3::IAudioProcessor& Processor() { return *processor_; }
  vst3::IEditController& Controller() { return *controller_; }
  vst3::IUnitInfo& Units() { return *units_; }

  /// Arranges the buses, sets up processing and activates the plug-in. May be called again.
  void Start(const AudioSettings& settings = {});

  // These go out with the next call of `Process`. [audio thread]
  void Automate(vst3::ParamId id, double normalized, int sampleOffset = 0);
  void SelectPreset(int index);
  void NoteOn(int pitch, float velocity, int sampleOffset = 0, int channel = 0);
  void NoteOff(int pitch, int sampleOffset = 0, int channel = 0);
  void Send(const vst3::Event& event) { events_.addEvent(&event); }

  /// Adds the waiting automation and events to `data`. With no samples and no buses, the call
  /// delivers only those. [audio thread]
  vst3::Result Process(vst3::ProcessData data = {});
  /// One bus each way. [audio thread]
  template <class Sample>
  vst3::Result Process(std::span<Sample*> inputs, std::span<Sample*> outputs, int frames);

  std::vector<uint8_t> SaveState();
  vst3::Result LoadState(std::vector<uint8_t> state);

  std::vector<std::string> PresetNames();
  /// The identifier of the parameter with this title.
  vst3::ParamId FindParameter(std::string_view title);
  /// The parameter's current value, as the plug-in words it.
  std::string ValueText(vst3::ParamId id);

 private:
  /// The plug-in's one program list, which holds its presets.
  vst3::ProgramListInfo ProgramList();
  template <class Sample>
  static vst3::AudioBusBuffers MakeBus(std::span<Sample*> channels);

  HostApplication application_{"ZintraSeries Preview"};
  ParameterChanges changes_;
  EventList events_;
  vst3::Ref<vst3::IComponent> component_;
  vst3::Ref<vst3::IAudioProcessor> processor_;
  vst3::Ref<vst3::IEditController> controller_;
  vst3::Ref<vst3::IUnitInfo> units_;
};

template <class Sample>
inline constexpr vst3::ESampleSize kSampleSizeOf =
    std::is_same_v<Sample, float> ? vst3::ESampleSize::Float32 : vst3::ESampleSize::Float64;

template <class Sample>
vst3::AudioBusBuffers HostedPlugin::MakeBus(std::span<Sample*> channels) {
  vst3::AudioBusBuffers bus;
  bus.numChannels = static_cast<int32_t>(channels.size());
  if constexpr (std::is_same_v<Sample, float>) {
    bus.channelBuffers32 = channels.data();
  } else {
    bus.channelBuffers64 = channels.data();
  }
  return bus;
}

template <class Sample>
vst3::Result HostedPlugin::Process(std::span<Sample*> inputs, std::span<Sample*> outputs,
                                   int frames) {
  vst3::AudioBusBuffers inputBus = MakeBus(inputs);
  vst3::AudioBusBuffers outputBus = MakeBus(outputs);
  return Process({.symbolicSampleSize = kSampleSizeOf<Sample>,
                  .numSamples = frames,
                  .numInputs = 1,
                  .numOutputs = 1,
                  .inputs = &inputBus,
                  .outputs = &outputBus});
}
