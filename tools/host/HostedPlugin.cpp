/*
 * Drives a plug-in through its VST3 interfaces as a host does. One object serves as component,
 * processor, controller and unit source, and Start must configure and activate it before Process
 * is called. Notes and automation collect in events_ and changes_ until the next Process hands
 * them over. Refusals during setup and queries become std::runtime_error through Require, while
 * Process and LoadState return their result.
 */
#include "tools/host/HostedPlugin.h"

#include <stdexcept>
#include <utility>

#include "tools/host/MemoryStream.h"

namespace {

// Stands for a note without an identifier. A note-off is then matched by channel and pitch, so it
// needs the same two values as its note-on.
constexpr int32_t kNoNoteId = -1;

// `action` completes the sentence of the message, so it is worded as a verb phrase.
void Require(vst3::Result result, const char* action) {
  if (result != vst3::kResultOk) {
    throw std::runtime_error(std::string("the plug-in refused to ") + action);
  }
}

vst3::Ref<vst3::IComponent> CreateComponent(vst3::IPluginFactory& factory) {
  vst3::PClassInfo info;
  // Takes the first class of the factory, so the component has to be listed there.
  Require(factory.getClassInfo(0, &info), "describe itself");
  void* object = nullptr;
  Require(factory.createInstance(info.cid.data(), vst3::IComponent::kId.data(), &object),
          "create an instance");
  return vst3::Ref<vst3::IComponent>(static_cast<vst3::IComponent*>(object));
}

vst3::SpeakerArrangement ArrangementOf(int channels) {
  // Any count other than 1 asks for stereo.
  return channels == 1 ? vst3::kMono : vst3::kStereo;
}

}  // namespace

HostedPlugin::HostedPlugin(vst3::IPluginFactory& factory)
    : HostedPlugin(CreateComponent(factory)) {}

HostedPlugin::HostedPlugin(vst3::Ref<vst3::IComponent> component)
    : component_(std::move(component)),
      processor_(vst3::Query<vst3::IAudioProcessor>(component_.get())),
      controller_(vst3::Query<vst3::IEditController>(component_.get())),
      units_(vst3::Query<vst3::IUnitInfo>(component_.get())) {
  // A throw here or below leaves the object unfinished, so the destructor does not run and
  // terminate is not called without a successful initialize.
  Require(vst3::ToResult(processor_ && controller_ && units_), "hand out its interfaces");
  Require(component_->initialize(static_cast<vst3::IHostApplication*>(&application_)),
          "initialise");
}

HostedPlugin::~HostedPlugin() {
  component_->setActive(false);
  component_->terminate();
}

void HostedPlugin::Start(const AudioSettings& settings) {
  // Channels and sample rate may only be changed while the plug-in is inactive, so a repeated
  // Start stops it first.
  Require(component_->setActive(false), "stop");
  const vst3::SpeakerArrangement input = ArrangementOf(settings.inputs);
  const vst3::SpeakerArrangement output = ArrangementOf(settings.outputs);
  Require(processor_->setBusArrangements(&input, 1, &output, 1), "take these channels");
  const vst3::ProcessSetup setup{vst3::EProcessMode::RealTime, settings.sampleSize,
                                 settings.blockSize, settings.sampleRate};
  Require(processor_->setupProcessing(&setup), "run at this sample rate");
  Require(component_->setActive(true), "start");
}

void HostedPlugin::Automate(vst3::ParamId id, double normalized, int sampleOffset) {
  changes_.addParameterData(&id, nullptr)->addPoint(sampleOffset, normalized, nullptr);
}

void HostedPlugin::SelectPreset(int index) {
  // A program list shares its identifier with the parameter that selects from it.
  const vst3::ProgramListInfo list = ProgramList();
  // Aims at the middle of the preset's share of 0 to 1, away from the borders where rounding could
  // pick a neighbour. With 20 presets, index 3 gives 3.5 / 20 = 0.175, and 0.175 * 20 = 3.5 rounds
  // down to 3.
  Automate(list.id, (index + 0.5) / list.programCount);
}

void HostedPlugin::NoteOn(int pitch, float velocity, int sampleOffset, int channel) {
  vst3::Event event;
  event.sampleOffset = sampleOffset;
  event.type = vst3::EEventType::NoteOn;
  event.noteOn = {
      static_cast<int16_t>(channel), static_cast<int16_t>(pitch), 0, velocity, 0, kNoNoteId};
  Send(event);
}

void HostedPlugin::NoteOff(int pitch, int sampleOffset, int channel) {
  vst3::Event event;
  event.sampleOffset = sampleOffset;
  event.type = vst3::EEventType::NoteOff;
  event.noteOff = {static_cast<int16_t>(channel), static_cast<int16_t>(pitch), 0.5f, kNoNoteId, 0};
  Send(event);
}

vst3::Result HostedPlugin::Process(vst3::ProcessData data) {
  data.inputParameterChanges = &changes_;
  data.inputEvents = &events_;
  const vst3::Result result = processor_->process(&data);
  // Emptied even when processing failed, so that no event or change is sent twice.
  changes_.Clear();
  events_.Clear();
  return result;
}

std::vector<uint8_t> HostedPlugin::SaveState() {
  MemoryStream stream;
  Require(controller_->getState(&stream), "save its state");
  return stream.Bytes();
}

vst3::Result HostedPlugin::LoadState(std::vector<uint8_t> state) {
  // The stream takes over the bytes, and the plug-in reads them during the call.
  MemoryStream stream(std::move(state));
  return controller_->setState(&stream);
}

std::vector<std::string> HostedPlugin::PresetNames() {
  const vst3::ProgramListInfo list = ProgramList();
  std::vector<std::string> names;
  for (int i = 0; i < list.programCount; ++i) {
    vst3::String128 name{};
    Require(units_->getProgramName(list.id, i, name.data()), "name a preset");
    names.push_back(vst3::Narrow(name.data()));
  }
  return names;
}

vst3::ProgramListInfo HostedPlugin::ProgramList() {
  vst3::ProgramListInfo list;
  Require(units_->getProgramListInfo(0, &list), "list its presets");
  return list;
}

vst3::ParamId HostedPlugin::FindParameter(std::string_view title) {
  vst3::ParameterInfo info;
  // The first refused index ends the search, so no count is needed. The title must match exactly,
  // and the first match wins.
  for (int i = 0; controller_->getParameterInfo(i, &info) == vst3::kResultOk; ++i) {
    if (vst3::Narrow(info.title.data()) == title) return info.id;
  }
  throw std::runtime_error("the plug-in has no parameter '" + std::string(title) + "'");
}

std::string HostedPlugin::ValueText(vst3::ParamId id) {
  vst3::String128 text{};
  // Words the value that the controller holds now; automation still waiting for Process is not in
  // it.
  Require(controller_->getParamStringByValue(id, controller_->getParamNormalized(id), text.data()),
          "word a value");
  return vst3::Narrow(text.data());
}
