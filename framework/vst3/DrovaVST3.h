#pragma once

#include <vector>

#include "framework/DrovaBase.h"
#include "framework/vst3/EditorThreadTimer.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/SingleComponentEffect.h"

class DrovaVST3View;

/// The VST3 binding: one object that is the host's component, audio processor and edit controller.
/// It is deleted when its last reference is released.
///
/// The host calls what carries no other mark on its editor thread, and changes buses only while the
/// instance is inactive.
class DrovaVST3 : public DrovaBase, public vst3::IUnitInfo, public vst3::SingleComponentEffect {
 public:
  using Result = vst3::Result;
  using ParamId = vst3::ParamId;

  /// The two parameters that the binding adds. The plug-in's own are identified by their indexes.
  /// The first also identifies the program list.
  static constexpr ParamId kPresetParamId = FourCharCode("prst");
  static constexpr ParamId kBypassParamId = FourCharCode("bpas");

  explicit DrovaVST3(const IProductConfig& config);

  // ---- Identity, life cycle and buses (DrovaVST3.cpp) ----

  /// These three: [any thread]
  Result queryInterface(const char* interfaceId, void** object) override;
  uint32_t addRef() override { return SingleComponentEffect::addRef(); }
  uint32_t release() override { return SingleComponentEffect::release(); }
  std::string_view ClassName() const override { return "DrovaVST3"; }

  /// Ends by recalling the first preset. A refused second call changes nothing.
  Result initialize(vst3::FUnknown* context) override;
  Result terminate() override;
  Result setBusArrangements(const vst3::SpeakerArrangement* inputs, int32_t numIns,
                            const vst3::SpeakerArrangement* outputs, int32_t numOuts) override;

  // ---- Processing (DrovaVST3Audio.cpp) ----

  Result canProcessSampleSize(vst3::ESampleSize size) override;
  /// Leaves the bypass as it is: a session may just have restored it.
  Result setupProcessing(const vst3::ProcessSetup* setup) override;
  Result setActive(uint8_t state) override;
  /// Holds the plug-in lock throughout, and allocates nothing. A block of a sample size that the
  /// plug-in cannot take is refused whole. [audio thread]
  Result process(vst3::ProcessData* data) override;
  uint32_t getLatencySamples() override { return GetLatency(); }
  uint32_t getTailSamples() override { return GetTailLength(); }
  void ChangeLatency(int samples) override;
  bool EmitMidiEvent(const IMidiEvent& /*event*/) override { return false; }

  /// The transport of the last block that brought one; all zero before that. [plug-in lock held]
  bool IsProcessingOffline() override;
  int GetHostSamplePosition() override;
  double GetHostTempo() override { return context_.tempo; }
  void GetHostTimeSignature(int& numerator, int& denominator) override;
  void GetHostTransport(ITransportInfo& transport) override;

  // ---- Parameters (DrovaVST3Parameters.cpp) ----

  /// These five: [any thread]
  double getParamNormalized(ParamId id) override;
  /// Only stores the value: the host also sends it with a block, and then it takes effect.
  Result setParamNormalized(ParamId id, double normalized) override;
  double plainParamToNormalized(ParamId id, double plain) override;
  double normalizedParamToPlain(ParamId id, double normalized) override;
  Result getParamStringByValue(ParamId id, double normalized, char16_t* text) override;

  void BeginHostParameterEdit(int paramIndex) override { beginEdit(paramIndex); }
  void SendParameterValueToHost(int paramIndex, double normalized) override {
    performEdit(paramIndex, normalized);
  }
  void EndHostParameterEdit(int paramIndex) override { endEdit(paramIndex); }
  void NotifyHostPresetChanged() override {}

  // ---- Values that change without the host's doing (DrovaVST3ValueReports.cpp) ----
  //
  // Many hosts keep a copy of the values, and read them again only when told that they all
  // changed. They are told on the editor thread: at once after a state or a preset control,
  // otherwise at the next tick of a timer there, since the audio thread must not call the host.
  // The telling is no edit, so no host records it as automation.

  /// Has the new host read the values that the instance starts with, at once and again at the
  /// timer's next tick, and starts the timer. Null stops it.
  Result setComponentHandler(vst3::IComponentHandler* handler) override;
  /// A host that is sent edits outside a gesture may record them: it is told to read every value
  /// instead. [editor thread]
  void SendAllParametersToHost() override;
  /// Leaves the host to be told. [any thread, plug-in lock held]
  void RefreshParameterControls() override;
  /// Tells the host of values that changed since it was last told, if any. The timer calls it.
  /// [editor thread]
  void ReportValueChanges();

  // ---- State (DrovaVST3State.cpp) [any thread] ----

  /// The plug-in's state, then the bypass as an int32.
  Result getState(vst3::IBStream* stream) override;
  /// Of a state that is cut short, takes the values that are whole and answers false. Either way
  /// the host is then told, on the calling thread, to read the values.
  Result setState(vst3::IBStream* stream) override;

  // ---- Units and the program list (DrovaVST3Units.cpp) ----

  int32_t getUnitCount() override;
  Result getUnitInfo(int32_t index, vst3::UnitInfo* info) override;
  /// The list of presets is described to a host that asks, but is not announced.
  int32_t getProgramListCount() override { return 0; }
  Result getProgramListInfo(int32_t index, vst3::ProgramListInfo* info) override;
  Result getProgramName(int32_t listId, int32_t programIndex, char16_t* name) override;
  int32_t getSelectedUnit() override { return vst3::kRootUnitId; }

  Result getProgramInfo(int32_t, int32_t, const char*, char16_t*) override {
    return vst3::kNotImplemented;
  }
  Result hasProgramPitchNames(int32_t, int32_t) override { return vst3::kNotImplemented; }
  Result getProgramPitchName(int32_t, int32_t, int16_t, char16_t*) override {
    return vst3::kNotImplemented;
  }
  Result selectUnit(int32_t) override { return vst3::kNotImplemented; }
  Result getUnitByBus(vst3::EMediaType, vst3::EBusDirection, int32_t, int32_t, int32_t*) override {
    return vst3::kNotImplemented;
  }
  Result setUnitProgramData(int32_t, int32_t, vst3::IBStream*) override {
    return vst3::kNotImplemented;
  }

  // ---- The editor's views (DrovaVST3Editor.cpp) ----

  vst3::IPlugView* createView(const char* name) override;
  /// For a view that is being destroyed.
  void ForgetView(const DrovaVST3View& view);
  /// These two act through the oldest view.
  void ResizeEditorWindow(int width, int height) override;
  void ShowHostParameterMenu(int paramIndex, int x, int y) override;

 protected:
  bool IsOrDerivesFrom(std::string_view name) const override;

 private:
  void IdentifyHost(vst3::FUnknown* context);
  void AddBuses();
  void FitAudioBus(vst3::EBusDirection direction, int channels, const char* name);

  void ApplyParameterChanges(vst3::IParameterChanges& changes);
  void ApplyParameterChange(ParamId id, double normalized);
  void ReceiveNotes(vst3::IEventList& events);
  void BindInputs(const vst3::ProcessData& data);
  void BindOutputs(const vst3::ProcessData& data);
  void RunBlock(const vst3::ProcessData& data);

  Result RestoreState(vst3::IBStream& stream);

  void AddHostParameters();
  /// Null when the identifier is not that of one of the plug-in's own parameters.
  IParameter* FindParameter(ParamId id) const { return ParameterAt(static_cast<int>(id)); }
  /// Makes a unit for a group that has none yet.
  int32_t UnitForGroup(const char* group);

  // The plug-in lock guards these two.
  vst3::ProcessSetup setup_;
  vst3::ProcessContext context_;
  /// Set with the values that changed, under the plug-in lock where they changed under it, and
  /// cleared under the lock: the host then reads the values of the change.
  Relaxed<bool> valuesChangedUnreported_;
  // Soon enough for the eye. A tick with nothing to report reads one flag.
  static constexpr int kValueReportPeriodInMs = 50;
  EditorThreadTimer valueReportTimer_{kValueReportPeriodInMs, [this] { ReportValueChanges(); }};
  /// Oldest first. The host owns them.
  std::vector<DrovaVST3View*> views_;
};

/// Empty for a count outside 1 to 6.
vst3::SpeakerArrangement SpeakerArrangementForChannels(int channels);
