/*
 * Manages the channels of an instance and runs audio blocks through them. A binding connects
 * channels, binds the host's buffers for one block and calls one of the five block operations.
 * Each of these goes through RunInPieces, which cuts the block to the size of the scratch buffers,
 * reads the inputs, lets the plug-in or the bypass path fill the outputs, and finally drops the
 * host's buffers. Float operations additionally write or add each finished piece to the host's
 * outputs.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/Diagnostics.h"
#include "framework/DrovaBase.h"

namespace {

constexpr double kMinSampleRate = 200;
constexpr int kStereo = 2;
// The main bus and a side chain.
constexpr int kMaxInputBuses = 2;

// Outputs beyond the last input are filled with silence, and inputs beyond the last output are
// ignored: with 1 input and 2 outputs, the second output is silent. memmove allows an input and
// its output to be the same buffer, as when a host processes in place.
template <typename Sample>
void CopyChannels(Sample** inputs, int inputCount, Sample** outputs, int outputCount, int frames) {
  for (int channel = 0; channel < outputCount; ++channel) {
    if (channel < inputCount) {
      std::memmove(outputs[channel], inputs[channel], frames * sizeof(Sample));
    } else {
      std::fill_n(outputs[channel], frames, Sample{});
    }
  }
}

void ReplaceLabel(IPtrList<ITextBuf>& labels, int index, const char* text) {
  // Made before the old label is deleted, because `text` may point into that label.
  auto label = std::make_unique<ITextBuf>(text);
  labels.DeleteAt(index);
  labels.InsertAt(index, std::move(label));
}

const char* TextOf(const ITextBuf* label) { return label ? label->Get() : ""; }

const char* TextOf(const IChannelLink* link) { return link ? link->label.Get() : ""; }

}  // namespace

bool DrovaBase::LegalIO(int inputs, int outputs) const {
  // With -1 inputs and 2 outputs, a configuration that has 2 outputs matches whatever its inputs
  // are. Without any configurations nothing is legal.
  const bool legal = std::ranges::any_of(channelConfigs_, [&](const IChannelConfig* config) {
    return (inputs < 0 || inputs == config->inputs) && (outputs < 0 || outputs == config->outputs);
  });
  TraceCall("DrovaBase::LegalIO", __LINE__, "%d:%d:%s", inputs, outputs,
            legal ? "legal" : "illegal");
  return legal;
}

void DrovaBase::SetInputsConnected(int first, int count, bool connected) {
  inputs_.SetConnected(first, count, connected);
}

void DrovaBase::SetOutputsConnected(int first, int count, bool connected) {
  outputs_.SetConnected(first, count, connected);
}

// With 1 of 2 inputs wanted, channel 0 is connected, and then one channel from index 1 on is
// disconnected.
void DrovaBase::ConnectFirstChannels(int inputs, int outputs) {
  SetInputsConnected(0, inputs, true);
  SetInputsConnected(inputs, GetInputCount() - inputs, false);
  SetOutputsConnected(0, outputs, true);
  SetOutputsConnected(outputs, GetOutputCount() - outputs, false);
}

void DrovaBase::RestrictToStereo() {
  SetInputsConnected(kStereo, GetInputCount(), false);
  SetOutputsConnected(kStereo, GetOutputCount(), true);
}

void DrovaBase::LabelInputChannel(int channel, const char* text) {
  if (IChannelLink* const link = inputs_.LinkAt(channel)) link->label.Assign(text);
}

void DrovaBase::LabelOutputChannel(int channel, const char* text) {
  if (IChannelLink* const link = outputs_.LinkAt(channel)) link->label.Assign(text);
}

void DrovaBase::LabelInputBus(int bus, const char* text) {
  // An index outside the possible input buses is ignored. Output buses have only the lower limit.
  if (bus >= 0 && bus < kMaxInputBuses) ReplaceLabel(inputBusLabels_, bus, text);
}

void DrovaBase::LabelOutputBus(int bus, const char* text) {
  if (bus >= 0) ReplaceLabel(outputBusLabels_, bus, text);
}

const char* DrovaBase::GetInputChannelLabel(int channel) const {
  return TextOf(inputs_.LinkAt(channel));
}

const char* DrovaBase::GetOutputChannelLabel(int channel) const {
  return TextOf(outputs_.LinkAt(channel));
}

const char* DrovaBase::GetInputBusLabel(int bus) const { return TextOf(inputBusLabels_.Get(bus)); }

const char* DrovaBase::GetOutputBusLabel(int bus) const {
  return TextOf(outputBusLabels_.Get(bus));
}

bool DrovaBase::IsUsableSampleRate(double rate) {
  // Infinity would pass the comparison alone, hence the separate test.
  return std::isfinite(rate) && rate >= kMinSampleRate;
}

void DrovaBase::ApplySampleRate(double rate) {
  if (IsUsableSampleRate(rate)) sampleRate_ = rate;
}

void DrovaBase::ApplyBlockSize(int blockSize) {
  blockSize = std::min(blockSize, kMaxBlockSize);
  // An unchanged size returns here, so that a host repeating its settings causes no new
  // allocation.
  if (blockSize < 1 || blockSize == blockSize_) return;
  const bool resized = inputs_.ResizeScratch(blockSize) && outputs_.ResizeScratch(blockSize);
  // After a failure one channel set may have the new size and the other still the old one, so the
  // smaller of the two is kept. Growing from 512 to 1024 then stays at 512. If no size was ever
  // set, it remains 0 and RunInPieces processes nothing.
  blockSize_ = resized ? blockSize : std::min<int>(blockSize, blockSize_);
}

void DrovaBase::ClearScratchBuffers() {
  inputs_.ClearScratch();
  outputs_.ClearScratch();
}

void DrovaBase::CreateLatencyDelay() {
  // Without inputs there is nothing to delay, and PassThroughPiece takes its other branch, which
  // makes silence.
  if (GetInputCount() == 0) return;
  latencyDelay_ = std::make_unique<ILatencyDelay>(GetInputCount(), GetOutputCount());
}

// Keeps the reported latency and the bypass delay equal, so that switching to bypass does not
// shift the sound in time.
void DrovaBase::ChangeLatency(int samples) {
  latency_ = samples;
  if (latencyDelay_) latencyDelay_->SetDelay(samples);
}

void DrovaBase::BindFloatInputBuffers(int first, int count, float* const* host) {
  inputs_.Bind(first, count, host);
}

void DrovaBase::BindFloatOutputBuffers(int first, int count, float* const* host) {
  outputs_.Bind(first, count, host);
}

void DrovaBase::BindInputBuffers(int first, int count, double* const* host) {
  inputs_.Bind(first, count, host);
}

void DrovaBase::BindOutputBuffers(int first, int count, double* const* host) {
  outputs_.Bind(first, count, host);
}

// Calls `action` with the start and length of each piece. With a block size of 1024, 2500 frames
// become pieces of 1024, 1024 and 452 frames, starting at 0, 1024 and 2048.
template <typename PieceAction>
void DrovaBase::RunInPieces(int frames, PieceAction action) {
  // The events of an empty block wait for the next one.
  if (frames > 0 && blockSize_ > 0) {
    midiInbox_.BeginBlock(frames);
    for (int start = 0; start < frames;) {
      const int count = std::min<int>(frames - start, blockSize_);
      // Both sets must stand at the new piece before its inputs are read and before the action
      // asks for their pointers.
      inputs_.SelectPiece(start);
      outputs_.SelectPiece(start);
      inputs_.ReadPiece(start, count);
      action(start, count);
      start += count;
    }
    midiInbox_.EndBlock();
  }
  // Also done when nothing was processed, since the host's pointers are good for this block only
  // and must not be met by the next.
  inputs_.Unbind();
  outputs_.Unbind();
}

void DrovaBase::ProcessToFloat(int frames) {
  RunInPieces(frames, [this](int start, int count) {
    ProcessPiece(start, count);
    outputs_.WritePiece(start, count);
  });
}

void DrovaBase::ProcessAddingToFloat(int frames) {
  RunInPieces(frames, [this](int start, int count) {
    ProcessPiece(start, count);
    outputs_.AddPiece(start, count);
  });
}

// Copies nothing out afterwards: the plug-in's output has to land directly in the bound double
// buffers.
void DrovaBase::ProcessAttachedBlock(int frames) {
  RunInPieces(frames, [this](int start, int count) { ProcessPiece(start, count); });
}

void DrovaBase::PassThroughToFloat(int frames) {
  RunInPieces(frames, [this](int start, int count) {
    PassThroughPiece(count);
    outputs_.WritePiece(start, count);
  });
}

void DrovaBase::PassThroughBlock(int frames) {
  RunInPieces(frames, [this](int /*start*/, int count) { PassThroughPiece(count); });
}

// Hands over the events that fall within this piece before its audio, so in a block of several
// pieces an event does not reach the plug-in pieces too early.
void DrovaBase::ProcessPiece(int start, int frames) {
  while (const auto event = midiInbox_.Take(start, start + frames)) HandleMidiEvent(*event);
  ProcessDoubleBlock(inputs_.GetPointers(), outputs_.GetPointers(), frames);
}

void DrovaBase::PassThroughPiece(int frames) {
  // The delay line runs only when there is a delay to make; otherwise a plain copy does.
  if (latency_ != 0 && latencyDelay_ && latencyDelay_->GetDelay() > 0) {
    latencyDelay_->RunBlock(inputs_.GetPointers(), outputs_.GetPointers(), frames);
  } else {
    // The qualified name calls the copying default even if the plug-in overrides
    // ProcessDoubleBlock, whose own processing must not run during bypass.
    DrovaBase::ProcessDoubleBlock(inputs_.GetPointers(), outputs_.GetPointers(), frames);
  }
}

void DrovaBase::ProcessDoubleBlock(double** inputs, double** outputs, int frames) {
  CopyChannels(inputs, GetInputCount(), outputs, GetOutputCount(), frames);
}

void DrovaBase::ProcessFloatBlock(float** inputs, float** outputs, int frames) {
  CopyChannels(inputs, GetInputCount(), outputs, GetOutputCount(), frames);
}
