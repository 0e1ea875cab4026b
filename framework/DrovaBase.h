#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "framework/HostKind.h"
#include "framework/IChannelConfig.h"
#include "framework/IChannelSet.h"
#include "framework/IEditorLink.h"
#include "framework/ILatencyDelay.h"
#include "framework/IMidiEvent.h"
#include "framework/IMidiInbox.h"
#include "framework/IMutex.h"
#include "framework/IParameter.h"
#include "framework/IPresetEntry.h"
#include "framework/IProductConfig.h"
#include "framework/IStateChunk.h"
#include "framework/ITransportInfo.h"
#include "framework/Relaxed.h"

/// One plug-in instance: its identity, parameters, presets, channels and editor. A host binding
/// derives from it, and the plug-in from the binding.
///
/// One re-entrant lock, the plug-in lock, keeps block processing apart from every change of
/// parameters, presets and buffers. Operations marked [any thread] take it where they need it. The
/// host is called only while it is free, since a host may handle a call only once its audio thread
/// has moved on; the one exception is the transport that a block may ask for, which the audio
/// thread itself reads.
class DrovaBase {
 public:
  /// What a binding sizes the buffers for until its host says more.
  static constexpr int kDefaultBlockSize = 1024;
  /// No host can make the buffers larger. Longer blocks are processed in pieces.
  static constexpr int kMaxBlockSize = 65536;

  DrovaBase(const IProductConfig& config, EApiKind api);
  DrovaBase(const DrovaBase&) = delete;
  DrovaBase& operator=(const DrovaBase&) = delete;
  virtual ~DrovaBase();

  IMutex& GetLock() const { return lock_; }

  // ---- What the plug-in overrides ----

  /// After sample rate and block size have been set, before audio. [any thread]
  virtual void PrepareProcessing();
  /// [plug-in lock held]
  virtual void HandleParameterChange(int paramIndex);
  /// Gets a buffer for every channel, connected or not, and at most a block size of frames. By
  /// default copies the inputs. [audio thread, plug-in lock held]
  virtual void ProcessDoubleBlock(double** inputs, double** outputs, int frames);
  virtual void ProcessFloatBlock(float** inputs, float** outputs, int frames);
  /// [editor thread]
  virtual void HandleEditorOpened() {}
  virtual void HandleEditorClosing() {}
  virtual void HandleEditorResized() {}
  /// [any thread]
  virtual void HandleActivation(bool active);
  /// Comes before the ProcessDoubleBlock that the offset counts in. [audio thread]
  virtual void HandleMidiEvent(const IMidiEvent& event) { EmitMidiEvent(event); }
  virtual void HandleSysExEvent(const ISysExEvent& /*event*/) {}
  /// [any thread]
  virtual bool DescribeMidiNote(int note, std::span<char> name);
  virtual bool ShowAboutBoxForHost() { return false; }
  virtual void HandleHostReady() {}
  /// [plug-in lock held]
  virtual void HandlePresetRecalled() {}
  /// Everything that saves or restores the instance goes through these two. [any thread]
  virtual bool WriteStateChunk(IStateChunk& chunk) { return SerializeParams(chunk); }
  virtual int ReadStateChunk(const IStateChunk& chunk, int position);
  /// Compares in single precision; too few values do not match. [any thread]
  virtual bool StateMatchesChunk(std::span<const double> values, int startIndex = 0);

  // ---- What a binding implements ----

  /// [editor thread]
  virtual void ShowHostParameterMenu(int /*paramIndex*/, int /*x*/, int /*y*/) {}
  virtual void BeginHostParameterEdit(int paramIndex) = 0;
  virtual void SendParameterValueToHost(int paramIndex, double normalized) = 0;
  virtual void EndHostParameterEdit(int paramIndex) = 0;
  virtual void NotifyHostPresetChanged() = 0;
  /// When loading a file may have changed the values. The plug-in lock is free. [editor thread]
  virtual void SendLoadedValuesToHost() {}
  virtual void MarkStateChangedForHost() {}
  virtual void ResizeEditorWindow(int width, int height) = 0;
  /// [audio thread]
  virtual bool IsProcessingOffline() { return false; }
  virtual int GetHostSamplePosition() = 0;
  virtual double GetHostTempo() = 0;
  virtual void GetHostTimeSignature(int& numerator, int& denominator) = 0;
  virtual void GetHostTransport(ITransportInfo& transport) = 0;
  virtual bool EmitMidiEvent(const IMidiEvent& event) = 0;
  virtual bool EmitSysExEvent(const ISysExEvent& /*event*/) { return false; }

  // ---- Identity and host (DrovaBase.cpp) ----

  const char* GetEffectName() const { return effectName_; }
  const char* GetProductName() const { return productName_; }
  const char* GetManufacturerName() const { return manufacturerName_; }
  int32_t GetUniqueID() const { return uniqueID_; }
  int32_t GetManufacturerID() const { return manufacturerID_; }
  bool UsesChunks() const { return usesChunks_; }
  bool IsInstrument() const { return isInstrument_; }
  bool DoesMidi() const { return doesMidi_; }
  int ReadEffectVersion(bool decimal) const;
  void FormatEffectVersion(std::span<char> out) const;
  virtual EApiKind GetApiKind() const { return api_; }
  const char* GetApiName() const;
  static const char* GetArchName() { return sizeof(void*) == 4 ? "x86" : "x64"; }

  void SetHost(const char* hostName, int hostVersion);
  virtual EHostKind GetHostKind() { return hostKind_; }
  int ReadHostVersion(bool decimal);
  void FormatHostVersion(std::span<char> out);
  /// 0 without a tempo. [audio thread]
  double BeatLengthInSamples();
  /// Tries every event, and answers whether all were taken. [audio thread]
  bool EmitMidiEvents(std::span<const IMidiEvent> events);

  // ---- Parameters and editor (DrovaBaseParameters.cpp) ----

  int GetParameterCount() const { return parameters_.GetSize(); }
  /// Null outside the list.
  IParameter* ParameterAt(int index) const { return parameters_.Get(index); }
  /// These two tell the host once they have let go of the plug-in lock, so their caller must not
  /// hold it. The host hears of a value after it is set. [editor thread]
  virtual void SetParameterFromGUI(int paramIndex, double normalized);
  virtual void SendAllParametersToHost();
  /// [plug-in lock held]
  void NotifyAllParametersChanged();
  /// [any thread]
  virtual void RefreshParameterControls();
  /// Called by the plug-in's constructor. Null is ignored.
  virtual void BindGraphics(std::unique_ptr<IEditorLink> editor);
  IEditorLink* GetEditor() const { return editor_.get(); }

  // ---- Channels and blocks (DrovaBaseAudio.cpp) ----

  /// A negative count matches any.
  bool LegalIO(int inputs, int outputs) const;
  const IPtrList<IChannelConfig>& GetChannelConfigs() const { return channelConfigs_; }
  int GetInputCount() const { return inputs_.GetCount(); }
  int GetOutputCount() const { return outputs_.GetCount(); }

  /// The rest of this group: [plug-in lock held], once audio may be running.
  void SetInputsConnected(int first, int count, bool connected);
  void SetOutputsConnected(int first, int count, bool connected);
  /// Connects that many channels from the first on, and disconnects the rest.
  void ConnectFirstChannels(int inputs, int outputs);
  bool IsInputConnected(int channel) const { return inputs_.IsConnected(channel); }
  bool IsOutputConnected(int channel) const { return outputs_.IsConnected(channel); }
  void RestrictToStereo();

  void LabelInputChannel(int channel, const char* text);
  void LabelOutputChannel(int channel, const char* text);
  void LabelInputBus(int bus, const char* text);
  void LabelOutputBus(int bus, const char* text);
  /// "" when there is none.
  const char* GetInputChannelLabel(int channel) const;
  const char* GetOutputChannelLabel(int channel) const;
  const char* GetInputBusLabel(int bus) const;
  const char* GetOutputBusLabel(int bus) const;

  /// At least 200 Hz, and finite.
  static bool IsUsableSampleRate(double rate);
  /// Ignores a rate that is not usable.
  void ApplySampleRate(double rate);
  double GetSampleRate() const { return sampleRate_; }
  /// Ignores a size below 1. Allocates.
  virtual void ApplyBlockSize(int blockSize);
  int GetBlockSize() const { return blockSize_; }
  void ClearScratchBuffers();
  virtual void ChangeLatency(int samples);
  int GetLatency() const { return latency_; }
  int GetTailLength() const { return tailLength_; }
  bool IsBypassed() const { return bypassed_; }
  void SetBypassed(bool bypassed) { bypassed_ = bypassed; }

  /// For each block a binding hands in the MIDI events, binds the host's buffers, and calls one of
  /// the five operations that run a block. An event needs no lock. [audio thread]
  void ReceiveMidiEvent(const IMidiEvent& event) { midiInbox_.Add(event); }

  /// `host` has one buffer for each connected channel of the range, and is used for one block. An
  /// input without a buffer reads zeros; an output without one is discarded.
  void BindFloatInputBuffers(int first, int count, float* const* host);
  void BindFloatOutputBuffers(int first, int count, float* const* host);
  void BindInputBuffers(int first, int count, double* const* host);
  void BindOutputBuffers(int first, int count, double* const* host);

  /// A block may have any length.
  void ProcessToFloat(int frames);
  void ProcessAddingToFloat(int frames);
  void ProcessAttachedBlock(int frames);
  /// For a bypassed plug-in. It gets none of the block's MIDI events, and later only the releases
  /// of notes that it left sounding.
  void PassThroughToFloat(int frames);
  void PassThroughBlock(int frames);

  // ---- State (DrovaBaseState.cpp) [any thread] ----

  /// Appends each parameter's real value as a double.
  bool SerializeParams(IStateChunk& chunk);
  /// Of a chunk that ends early, the first missing value reads as 0 and the later ones stay.
  int UnserializeParams(const IStateChunk& chunk, int position);
  /// StateMatchesChunk for a state as a host stores it, at any alignment.
  bool StateMatchesBytes(std::span<const uint8_t> state);
  /// Empties the chunk and starts it as opaque state in a program or bank file starts.
  static void WriteChunkHeader(IStateChunk& chunk);
  /// Steps over the header and answers its version, or 0 when there is none.
  static int ReadChunkHeader(const IStateChunk& chunk, int& position);

  // ---- Presets (DrovaBasePresets.cpp, DrovaBasePresetSource.cpp) [any thread] ----

  /// Each of these fills the first free slot, and does nothing when there is none.
  void FillPresetsFromState(const char* name, int count);
  void FillAllPresetsFromState() { FillPresetsFromState(nullptr, GetPresetCount()); }
  /// One real value for each parameter.
  void MakePresetFromValues(const char* name, std::span<const double> values);
  /// Parameters that are not named keep their current value. Null when no slot is free.
  IPresetEntry* MakePresetFromNamedParams(const char* name, std::span<const INamedValue> values);
  /// The form that WritePresetParamSource writes: `count` times an index and a value.
  template <typename... Numbers>
  IPresetEntry* MakePresetFromNamedParams(const char* name, int count, Numbers... pairs) {
    return MakePresetFromPairs(name, count, {static_cast<double>(pairs)...});
  }
  void MakePresetFromBytes(const char* name, const IStateChunk& state);
  void MakePresetFromBlob(const char* name, const char* base64Text, int size);
  /// Before other threads see the instance.
  void DropUnusedPresets();

  int GetPresetCount() const { return presets_.GetSize(); }
  int GetCurrentPresetIndex() const { return currentPreset_; }
  void SetCurrentPresetIndex(int index) { currentPreset_ = index; }
  /// A copy, since another thread may rename the slot. "" outside the list.
  std::string PresetNameAt(int index) const;
  /// Null outside the list. [plug-in lock held]
  const IPresetEntry* PresetAt(int index) const { return presets_.Get(index); }

  /// Recalling a free slot makes it a user preset that holds the current sound.
  bool RecallPreset(int index);
  bool RecallPresetByName(const char* name);
  /// Stores the current sound in the current slot, and renames that unless `name` is null or "".
  void ModifyCurrentPreset(const char* name = nullptr);
  bool SerializePresets(IStateChunk& chunk);
  /// Ends by recalling the current preset, also when the bank is damaged.
  int UnserializePresets(const IStateChunk& chunk, int position);

  /// Write the call that makes the current sound, or the current slot, a factory preset.
  void WritePresetParamSource(const char* path, std::span<const char* const> paramSymbols) const;
  void WritePresetBlobSource(const char* path) const;

  // ---- Program and bank files (DrovaBaseFiles.cpp) [editor thread] ----

  /// Each asks the user for a file, and says what went wrong unless the user cancelled.
  bool SaveFxpProgram(const char* defaultName);
  bool SaveFxbBank(const char* defaultName);
  bool LoadFxpProgram();
  bool LoadFxbBank();

 protected:
  /// Gives an instance with inputs its delay line, at a delay of 0 until ChangeLatency.
  void CreateLatencyDelay();
  void SetTailLength(int samples) { tailLength_ = samples; }
  IPtrList<ITextBuf>& GetParameterGroups() { return parameterGroups_; }
  /// For the plug-in's destructor: an editor that is still open calls the binding as it closes.
  void ReleaseEditor() { editor_.reset(); }

 private:
  static constexpr int kNameSize = 128;

  template <typename PieceAction>
  void RunInPieces(int frames, PieceAction action);
  void ProcessPiece(int start, int frames);
  void PassThroughPiece(int frames);

  IPresetEntry* ClaimPreset(const char* name);
  IPresetEntry* MakePresetFromPairs(const char* name, int count,
                                    std::initializer_list<double> pairs);
  bool StoreState(IPresetEntry& preset);

  ITextBuf AskForFile(EFileAction action, const char* defaultName, const char* extension);

  // First, so that it outlives everything that it guards.
  mutable IMutex lock_;

  char effectName_[kNameSize] = "";
  char productName_[kNameSize] = "";
  char manufacturerName_[kNameSize] = "";
  const int32_t uniqueID_;
  const int32_t manufacturerID_;
  const int versionWord_;
  const EApiKind api_;
  const bool usesChunks_;
  const bool isInstrument_;
  const bool doesMidi_;
  Relaxed<EHostKind> hostKind_ = EHostKind::NotIdentified;
  Relaxed<int> hostVersion_;

  Relaxed<double> sampleRate_ = 44100;
  Relaxed<int> blockSize_;
  Relaxed<int> latency_;
  Relaxed<int> tailLength_;
  Relaxed<bool> bypassed_;
  std::unique_ptr<ILatencyDelay> latencyDelay_;
  IPtrList<ITextBuf> outputBusLabels_;
  IPtrList<ITextBuf> inputBusLabels_;
  IPtrList<IChannelConfig> channelConfigs_;
  IChannelSet outputs_;
  IChannelSet inputs_;
  IMidiInbox midiInbox_;

  IPtrList<IPresetEntry> presets_;
  Relaxed<int> currentPreset_;
  ITextBuf lastFileFolder_;
  IPtrList<ITextBuf> parameterGroups_;
  IPtrList<IParameter> parameters_;

  // Last, so that it goes before everything that its controls show.
  std::unique_ptr<IEditorLink> editor_;
};
