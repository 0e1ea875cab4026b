/*
 * Sets the instance up for the host, takes it down again, and keeps its audio and event buses in
 * step with the channel counts in use. initialize goes through the base class first and only then
 * adds buses and parameters, so that a refusal leaves nothing half built. Later the host may
 * propose other arrangements, and setBusArrangements refits the existing buses under the plug-in
 * lock.
 */
#include "framework/vst3/DrovaVST3.h"

#include <array>

#include "platform/vst3/GuardedCall.h"

using vst3::EBusDirection;
using vst3::EMediaType;

namespace {

constexpr int kMidiChannels = 1;
/// The Preset and the Bypass parameters.
constexpr int kBindingParameterCount = 2;
/// The format has no way to ask.
constexpr int kUnknownHostVersion = 0;

// A null or empty list counts as 0 channels, which LegalIO then accepts or refuses like any other
// count.
int CountChannelsOfFirst(const vst3::SpeakerArrangement* arrangements, int32_t count) {
  return arrangements && count > 0 ? vst3::CountSpeakers(arrangements[0]) : 0;
}

}  // namespace

vst3::SpeakerArrangement SpeakerArrangementForChannels(int channels) {
  constexpr std::array kArrangements = {
      vst3::kMono,      vst3::kStereo,     vst3::kStereoWithSurround,
      vst3::kAmbisonic, vst3::kSurround50, vst3::kSurround51};
  // Checked before the table is indexed: 6 channels read entry 5, kSurround51, while 0 or 7 give
  // the empty arrangement.
  if (channels < 1 || channels > std::ssize(kArrangements)) return vst3::kEmptyArrangement;
  return kArrangements[channels - 1];
}

DrovaVST3::DrovaVST3(const IProductConfig& config) : DrovaBase(config, EApiKind::VST3) {
  // process refills this list on the audio thread, where it must not allocate. It holds at most
  // one entry per identifier, so the plug-in's own parameters plus these two are the most it
  // needs.
  blockChanges_.reserve(GetParameterCount() + kBindingParameterCount);
  SetInputsConnected(0, GetInputCount(), true);
  SetOutputsConnected(0, GetOutputCount(), true);
  CreateLatencyDelay();
  LabelInputBus(0, "Main Input");
  LabelOutputBus(0, "Output");
}

vst3::Result DrovaVST3::queryInterface(const char* interfaceId, void** object) {
  // The base is asked only for what is not IUnitInfo, the interface that this class adds beside
  // it.
  if (vst3::Offer<IUnitInfo>(this, interfaceId, object)) return vst3::kResultOk;
  return SingleComponentEffect::queryInterface(interfaceId, object);
}

bool DrovaVST3::IsOrDerivesFrom(std::string_view name) const {
  return name == DrovaVST3::ClassName() || SingleComponentEffect::IsOrDerivesFrom(name);
}

vst3::Result DrovaVST3::initialize(vst3::FUnknown* context) {
  return vst3::GuardedCall([&] {
    const Result result = SingleComponentEffect::initialize(context);
    if (result != vst3::kResultOk) return result;

    IdentifyHost(context);
    AddBuses();
    AddHostParameters();
    HandleHostReady();
    RecallPreset(0);
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3::terminate() {
  return vst3::GuardedCall([&] {
    // Stopped before the base shuts down, so that no later tick reports values through it.
    valueReportTimer_.Stop();
    // Drops the pointers only, as the host owns the views. One destroyed later finds nothing to
    // erase in ForgetView.
    views_.clear();
    return SingleComponentEffect::terminate();
  });
}

void DrovaVST3::IdentifyHost(vst3::FUnknown* context) {
  const auto application = vst3::Query<vst3::IHostApplication>(context);
  if (!application) return;
  vst3::String128 name{};
  application->getName(name.data());
  SetHost(vst3::Narrow(name.data()).c_str(), kUnknownHostVersion);
}

void DrovaVST3::AddBuses() {
  const vst3::SpeakerArrangement input = SpeakerArrangementForChannels(GetInputCount());
  // With no input channels there is no input bus at all, rather than an empty one.
  if (input != vst3::kEmptyArrangement) {
    AddBus(MakeAudioBus(EBusDirection::Input, GetInputBusLabel(0), input));
  }
  AddBus(MakeAudioBus(EBusDirection::Output, GetOutputBusLabel(0),
                      SpeakerArrangementForChannels(GetOutputCount())));
  if (DoesMidi()) AddBus({EMediaType::Event, EBusDirection::Input, "MIDI Input", kMidiChannels});
}

vst3::Result DrovaVST3::setBusArrangements(const vst3::SpeakerArrangement* inputs, int32_t numIns,
                                           const vst3::SpeakerArrangement* outputs,
                                           int32_t numOuts) {
  return vst3::GuardedCall([&] {
    const IMutexGuard guard(GetLock());
    // The next block connects the channels that the host then brings.
    SetInputsConnected(0, GetInputCount(), false);
    SetOutputsConnected(0, GetOutputCount(), false);

    const int inputChannels = CountChannelsOfFirst(inputs, numIns);
    const int outputChannels = CountChannelsOfFirst(outputs, numOuts);
    // A refusal comes before either bus is touched, so both keep their present arrangement.
    if (!LegalIO(inputChannels, outputChannels)) return vst3::kResultFalse;
    FitAudioBus(EBusDirection::Input, inputChannels, "Input");
    FitAudioBus(EBusDirection::Output, outputChannels, "Output");
    return vst3::ToResult(numIns == 1);
  });
}

void DrovaVST3::FitAudioBus(EBusDirection direction, int channels, const char* name) {
  vst3::Bus* const bus = FindBus(EMediaType::Audio, direction, 0);
  // A bus that already has the count is left whole, with the label it was given; only a changed
  // one takes the generic name.
  if (!bus || bus->channelCount == channels) return;
  *bus = MakeAudioBus(direction, name, SpeakerArrangementForChannels(channels));
}
