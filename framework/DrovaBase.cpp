/*
 * Sets up a plug-in instance from its product configuration and answers questions about its
 * identity and its host. The constructor fixes the number of parameters, presets and channels; the
 * host becomes known later, through SetHost. Host queries go through virtual functions, so that a
 * binding can supply its own answer. The remaining functions are defaults for the plug-in to
 * override, and small helpers on top of the binding's tempo and MIDI output.
 */
#include "framework/DrovaBase.h"

#include <algorithm>

#include "framework/Diagnostics.h"
#include "framework/Text.h"
#include "framework/VersionWord.h"

DrovaBase::DrovaBase(const IProductConfig& config, EApiKind api)
    : uniqueID_(config.uniqueID),
      manufacturerID_(config.manufacturerID),
      versionWord_(config.versionWord),
      api_(api),
      usesChunks_(config.usesChunks),
      isInstrument_(config.isInstrument),
      doesMidi_(config.doesMidi),
      latency_(config.latency) {
  TraceCall("DrovaBase::DrovaBase", __LINE__, "%s:%s", config.effectName, FormatLocalTimeStamp());
  // The slots exist before the constructor of the plug-in runs, which can therefore reach them by
  // index.
  for (int i = 0; i < config.parameterCount; ++i) parameters_.Add(std::make_unique<IParameter>());
  for (int i = 0; i < config.presetCount; ++i) presets_.Add(std::make_unique<IPresetEntry>());
  CopyText(effectName_, config.effectName);
  CopyText(productName_, config.productName);
  CopyText(manufacturerName_, config.manufacturerName);

  ParseChannelConfigs(config.channelIO, channelConfigs_);
  // Each direction takes its own maximum, so the pair need not be a legal configuration itself: 1
  // in, 2 out and 4 in, 1 out together give 4 inputs and 2 outputs. Narrower layouts are made by
  // disconnecting channels.
  IChannelConfig widest;
  for (const IChannelConfig* legal : channelConfigs_) {
    widest = {std::max(widest.inputs, legal->inputs), std::max(widest.outputs, legal->outputs)};
  }
  inputs_.CreateChannels(widest.inputs);
  outputs_.CreateChannels(widest.outputs);
}

// Does nothing when the destructor of the plug-in has already released the editor.
DrovaBase::~DrovaBase() { ReleaseEditor(); }

// These three take the lock only to wait for whoever holds it.
void DrovaBase::PrepareProcessing() { const IMutexGuard guard(lock_); }

void DrovaBase::HandleParameterChange(int /*paramIndex*/) { const IMutexGuard guard(lock_); }

void DrovaBase::HandleActivation(bool /*active*/) { const IMutexGuard guard(lock_); }

bool DrovaBase::DescribeMidiNote(int /*note*/, std::span<char> name) {
  CopyText(name, "");
  return false;
}

int DrovaBase::ReadEffectVersion(bool decimal) const {
  return decimal ? VersionWordToDecimal(versionWord_) : versionWord_;
}

void DrovaBase::FormatEffectVersion(std::span<char> out) const {
  FormatVersionWord(versionWord_, out);
}

const char* DrovaBase::GetApiName() const {
  // Indexed by EApiKind, so both must keep the same order. A value beyond the table gives "".
  static constexpr const char* kNames[] = {"VST2", "VST3", "AU", "RTAS", "AAX", "Standalone"};
  const auto index = static_cast<size_t>(GetApiKind());
  return index < std::size(kNames) ? kNames[index] : "";
}

void DrovaBase::SetHost(const char* hostName, int hostVersion) {
  const EHostKind kind = FindHostKindByName(hostName);
  hostKind_ = kind;
  hostVersion_ = hostVersion;

  char version[32];
  FormatVersionWord(hostVersion, version);
  // Prints "host_known" or "host_unknown", followed by the name and version as the host gave them.
  TraceCall("DrovaBase::SetHost", __LINE__, "host_%sknown:%s:%s",
            kind == EHostKind::Unknown ? "un" : "", hostName, version);
}

int DrovaBase::ReadHostVersion(bool decimal) {
  // A binding may identify its host only when first asked.
  GetHostKind();
  return decimal ? VersionWordToDecimal(hostVersion_) : hostVersion_.Load();
}

void DrovaBase::FormatHostVersion(std::span<char> out) {
  // Goes through ReadHostVersion instead of reading the field, so that a binding gets its chance
  // to identify the host first.
  FormatVersionWord(ReadHostVersion(/*decimal=*/false), out);
}

double DrovaBase::BeatLengthInSamples() {
  constexpr double kSecondsPerMinute = 60;
  const double tempo = GetHostTempo();
  // At 44100 Hz and 120 beats per minute a beat lasts 44100 * 60 / 120 = 22050 samples. The test
  // also keeps a tempo of 0 out of the division.
  return tempo > 0 ? sampleRate_ * kSecondsPerMinute / tempo : 0;
}

bool DrovaBase::EmitMidiEvents(std::span<const IMidiEvent> events) {
  bool allTaken = true;
  // `&=` does not short-circuit, so the events after a refused one are still sent. An empty list
  // counts as taken.
  for (const IMidiEvent& event : events) allTaken &= EmitMidiEvent(event);
  return allTaken;
}
