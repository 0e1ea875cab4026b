#include <algorithm>
#include <optional>

#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/GuardedCall.h"

namespace {

int ToMidiNote(int pitch) { return std::clamp(pitch, 0, IMidiEvent::kMaxDataValue); }

int ToMidiChannel(int channel) { return std::clamp(channel, 0, IMidiEvent::kChannelCount - 1); }

int ToMidiVelocity(float velocity) {
  // In single precision, where a host's n / 127 comes back as n and not just below it.
  const auto clamped = static_cast<float>(ClampNormalized(velocity).value_or(0));
  return static_cast<int>(clamped * IMidiEvent::kMaxDataValue);
}

/// Nothing for an event that is no note.
std::optional<IMidiEvent> ToMidiEvent(const vst3::Event& event) {
  IMidiEvent midi;
  if (event.type == vst3::EEventType::NoteOn) {
    midi.MakeNoteOn(ToMidiNote(event.noteOn.pitch), ToMidiVelocity(event.noteOn.velocity),
                    event.sampleOffset, ToMidiChannel(event.noteOn.channel));
  } else if (event.type == vst3::EEventType::NoteOff) {
    midi.MakeNoteOff(ToMidiNote(event.noteOff.pitch), event.sampleOffset,
                     ToMidiChannel(event.noteOff.channel));
  } else {
    return std::nullopt;
  }
  return midi;
}

bool IsFloatBlock(const vst3::ProcessData& data) {
  return data.symbolicSampleSize == vst3::ESampleSize::Float32;
}

/// Nothing when the queue's last point cannot be read or is not a number.
std::optional<double> LastValueOf(vst3::IParamValueQueue& queue) {
  const int32_t count = queue.getPointCount();
  int32_t sampleOffset = 0;
  double value = 0;
  if (count < 1 || queue.getPoint(count - 1, &sampleOffset, &value) != vst3::kResultOk) {
    return std::nullopt;
  }
  return ClampNormalized(value);
}

}  // namespace

vst3::Result DrovaVST3::canProcessSampleSize(vst3::ESampleSize size) {
  return vst3::ToResult(size == vst3::ESampleSize::Float32 || size == vst3::ESampleSize::Float64);
}

vst3::Result DrovaVST3::setupProcessing(const vst3::ProcessSetup* setup) {
  return vst3::GuardedCall([&] {
    if (!setup) return vst3::kInvalidArgument;
    if (canProcessSampleSize(setup->symbolicSampleSize) != vst3::kResultTrue ||
        !IsUsableSampleRate(setup->sampleRate) || setup->maxSamplesPerBlock < 1) {
      return vst3::kResultFalse;
    }
    const IMutexGuard guard(GetLock());
    ApplySampleRate(setup->sampleRate);
    ApplyBlockSize(setup->maxSamplesPerBlock);
    PrepareProcessing();
    setup_ = *setup;
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3::setActive(uint8_t state) {
  return vst3::GuardedCall([&] {
    HandleActivation(state != 0);
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3::process(vst3::ProcessData* data) {
  return vst3::GuardedCall([&] {
    // The host names each block's sample size; it need not be the one set up.
    if (!data || canProcessSampleSize(data->symbolicSampleSize) != vst3::kResultTrue) {
      return vst3::kInvalidArgument;
    }
    // What the host hands over is read before the lock: a host may guard it with a lock of its own
    // that its editor thread holds while it calls the plug-in.
    blockChanges_.clear();
    if (data->inputParameterChanges) TakeParameterChanges(*data->inputParameterChanges);
    if (data->inputEvents && DoesMidi()) ReceiveNotes(*data->inputEvents);

    const IMutexGuard guard(GetLock());
    if (data->processContext) context_ = *data->processContext;
    for (const auto& [id, normalized] : blockChanges_) ApplyParameterChange(id, normalized);

    // A call without samples only delivers the above, and its bus pointers mean nothing.
    if (data->numSamples > 0) {
      BindInputs(*data);
      BindOutputs(*data);
      RunBlock(*data);
    }
    return vst3::kResultOk;
  });
}

void DrovaVST3::TakeParameterChanges(vst3::IParameterChanges& changes) {
  const int32_t count = changes.getParameterCount();
  for (int32_t i = 0; i < count; ++i) {
    vst3::IParamValueQueue* const queue = changes.getParameterData(i);
    if (!queue) continue;
    const ParamId id = queue->getParameterId();
    const std::optional<double> value = LastValueOf(*queue);
    if (!value || !(id == kPresetParamId || id == kBypassParamId || FindParameter(id))) continue;
    // Applied in this order, the earlier value would have been overwritten by the later.
    std::erase_if(blockChanges_, [&](const BlockChange& change) { return change.id == id; });
    blockChanges_.push_back({id, *value});
  }
}

void DrovaVST3::ReceiveNotes(vst3::IEventList& events) {
  const int32_t count = events.getEventCount();
  for (int32_t i = 0; i < count; ++i) {
    vst3::Event event;
    if (events.getEvent(i, &event) != vst3::kResultOk) continue;
    if (const auto midi = ToMidiEvent(event)) ReceiveMidiEvent(*midi);
  }
}

void DrovaVST3::BindInputs(const vst3::ProcessData& data) {
  SetInputsConnected(0, GetInputCount(), false);
  if (!data.inputs || data.numInputs < 1) return;
  const vst3::Bus* const bus = FindBus(vst3::EMediaType::Audio, vst3::EBusDirection::Input, 0);
  if (!bus || !bus->active) return;

  const vst3::AudioBusBuffers& buffers = data.inputs[0];
  SetInputsConnected(0, buffers.numChannels, true);
  if (IsFloatBlock(data)) {
    BindFloatInputBuffers(0, GetInputCount(), buffers.channelBuffers32);
  } else {
    BindInputBuffers(0, GetInputCount(), buffers.channelBuffers64);
  }
}

void DrovaVST3::BindOutputs(const vst3::ProcessData& data) {
  // The block's output is discarded, but the connections stay: the plug-in is not to turn mono.
  // Nor does it write into the buffers of a block that failed before it could let go of them.
  if (!data.outputs || data.numOutputs < 1) {
    BindFloatOutputBuffers(0, GetOutputCount(), nullptr);
    return;
  }

  SetOutputsConnected(0, GetOutputCount(), false);
  const vst3::Bus* const bus = FindBus(vst3::EMediaType::Audio, vst3::EBusDirection::Output, 0);
  if (!bus || !bus->active) return;

  vst3::AudioBusBuffers& buffers = data.outputs[0];
  // Hosts reuse the record, and skip a channel that is still marked silent.
  buffers.silenceFlags = 0;
  SetOutputsConnected(0, buffers.numChannels, true);
  if (IsFloatBlock(data)) {
    BindFloatOutputBuffers(0, GetOutputCount(), buffers.channelBuffers32);
  } else {
    BindOutputBuffers(0, GetOutputCount(), buffers.channelBuffers64);
  }
}

void DrovaVST3::RunBlock(const vst3::ProcessData& data) {
  const int frames = data.numSamples;
  if (IsFloatBlock(data)) {
    IsBypassed() ? PassThroughToFloat(frames) : ProcessToFloat(frames);
  } else {
    IsBypassed() ? PassThroughBlock(frames) : ProcessAttachedBlock(frames);
  }
}

void DrovaVST3::ChangeLatency(int samples) {
  DrovaBase::ChangeLatency(samples);
  if (vst3::IComponentHandler* const handler = ComponentHandler()) {
    handler->restartComponent(vst3::IComponentHandler::kLatencyChanged);
  }
}

bool DrovaVST3::IsProcessingOffline() { return setup_.processMode == vst3::EProcessMode::Offline; }

int DrovaVST3::GetHostSamplePosition() { return static_cast<int>(context_.projectTimeSamples); }

void DrovaVST3::GetHostTimeSignature(int& numerator, int& denominator) {
  numerator = context_.timeSigNumerator;
  denominator = context_.timeSigDenominator;
}

void DrovaVST3::GetHostTransport(ITransportInfo& transport) {
  transport = {.tempo = context_.tempo,
               .samplePosition = static_cast<double>(context_.projectTimeSamples),
               .quarterNotePosition = context_.projectTimeMusic,
               .lastBarStart = context_.barPositionMusic,
               .cycleStart = context_.cycleStartMusic,
               .cycleEnd = context_.cycleEndMusic,
               .numerator = context_.timeSigNumerator,
               .denominator = context_.timeSigDenominator,
               .running = (context_.state & vst3::ProcessContext::kPlaying) != 0,
               .looping = (context_.state & vst3::ProcessContext::kCycleActive) != 0};
}
