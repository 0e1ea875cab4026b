/*
 * Carries parameters, audio, MIDI and transport between the host and the plug-in. SetUpEffect
 * registers the parameters, and RenderBlock does nothing before that. Each block publishes the
 * host's transport through the atomic transport_, from which the GetHost methods answer. Host
 * changes enter through SetParameterFromHost and are applied under the lock that rendering also
 * takes. Changes from the plug-in go out under the parameter's ID.
 */
#include "framework/aax/DrovaAAX.h"

#include <span>

#include "framework/Diagnostics.h"
#include "framework/aax/AAXParameters.h"

namespace {

/// Stands in for the host's transport, which only a render call reveals.
class RestingTransport : public AAX_ITransport {
 public:
  double GetTempo() const override { return 120; }
  bool IsPlaying() const override { return false; }
  void GetMeter(int32_t& numerator, int32_t& denominator) const override {
    numerator = denominator = 4;
  }
  int64_t GetTickPosition() const override { return 0; }
  int64_t GetSampleLocation() const override { return 0; }
  bool GetLoop(int64_t& startTick, int64_t& endTick) const override {
    startTick = endTick = 0;
    return false;
  }
};

// Serves from construction on, and whenever a block brings no transport, so the readers of
// transport_ need no null check.
const RestingTransport kRestingTransport{};

// The cast comes before the division to keep fractions: half of kTicksPerQuarterNote gives 0.5,
// not 0.
double QuarterNotesOf(int64_t ticks) {
  return static_cast<double>(ticks) / AAX_ITransport::kTicksPerQuarterNote;
}

}  // namespace

DrovaAAX::DrovaAAX(const IProductConfig& config)
    : DrovaBase(config, EApiKind::AAX), transport_(&kRestingTransport) {
  TraceCall("DrovaAAX::DrovaAAX", __LINE__, "%s%s", config.effectName, config.channelIO);
  ConnectFirstChannels(GetInputCount(), GetOutputCount());
  CreateLatencyDelay();
  // The base version is named to skip the report to the host that this class's override makes.
  DrovaBase::ChangeLatency(config.latency);
  DrovaBase::ApplyBlockSize(kDefaultBlockSize);
  // The host cannot be asked for its version.
  SetHost("ProTools", config.versionWord);
}

// The editor goes first, while the members and bases of this object still exist.
DrovaAAX::~DrovaAAX() { ReleaseEditor(); }

AAXResult DrovaAAX::SetUpEffect() {
  // The manager owns the object. This pointer doubles as the sign that set-up has begun, which
  // RenderBlock tests.
  bypass_ = GetParameterManager().Add(MakeAAXBypassParameter());
  for (int i = 0; i < GetParameterCount(); ++i) {
    GetParameterManager().Add(MakeAAXParameter(i, *ParameterAt(i)));
  }
  ApplySampleRate(GetController()->GetSampleRate());
  PrepareProcessing();
  return kAAXSuccess;
}

void DrovaAAX::RenderBlock(const AAXRenderContext& context) {
  // Not before the effect is set up.
  if (!bypass_) return;

  // The host is asked before the lock: it may answer only once its editor thread's call into the
  // plug-in, which waits for the lock, has returned.
  if (DoesMidi() && context.inputNode) ReceivePackets(context.inputNode->GetBuffer());
  const AAX_ITransport* const transport =
      context.transportNode ? context.transportNode->GetTransport() : nullptr;
  // The pointer stays until the next block replaces it. A block without a transport goes back to
  // the resting one rather than keeping the previous pointer.
  transport_ = transport ? transport : &kRestingTransport;
  const int inputs = AAXChannelsOfStem(GetController()->GetInputStemFormat());
  const int outputs = AAXChannelsOfStem(GetController()->GetOutputStemFormat());

  const IMutexGuard guard(GetLock());
  // The connections follow the stem formats at each block. This comes before the binding, which
  // runs over the plug-in's own channel counts.
  ConnectFirstChannels(inputs, outputs);
  BindFloatInputBuffers(0, GetInputCount(), context.inputs);
  BindFloatOutputBuffers(0, GetOutputCount(), context.outputs);
  if (bypass_->GetAsBool()) {
    PassThroughToFloat(*context.frames);
  } else {
    ProcessToFloat(*context.frames);
  }
}

// Passes packets on in buffer order, each with its sample offset. RenderBlock calls this before it
// takes the lock, so nothing here may count on holding it.
void DrovaAAX::ReceivePackets(const AAXMidiBuffer& buffer) {
  for (const AAXMidiPacket& packet : std::span(buffer.packets, buffer.count)) {
    ReceiveMidiEvent({packet.sampleOffset, packet.status, packet.data1, packet.data2});
  }
}

// An unknown ID is an error, but a value for which ClampNormalized returns nothing is dropped and
// still reported as success. The host's parameter object takes the value first, then the plug-in's
// parameter, and only then is the change announced and counted.
AAXResult DrovaAAX::SetParameterFromHost(const char* id, double normalized,
                                         EAAXUpdateSource /*source*/) {
  AAX_IParameter* const hostParameter = GetParameterManager().Find(id);
  if (!hostParameter) return kAAXUnknownParameter;
  const std::optional<double> value = ClampNormalized(normalized);
  if (!value) return kAAXSuccess;

  hostParameter->TakeNormalized(*value);
  ApplyHostValue(AAXParameterID::IndexOf(id), *value);
  const AAXResult result = DispatchDataChanged(id);
  CountChange();
  return result;
}

void DrovaAAX::ApplyHostValue(int paramIndex, double normalized) {
  IParameter* const parameter = ParameterAt(paramIndex);
  // An index without a parameter in the plug-in stops here. The host's own object has already
  // taken the value by then.
  if (!parameter) return;

  const IMutexGuard guard(GetLock());
  // A host that sends a restored value back must not disturb its last bits: pitches are truncated.
  if (normalized != parameter->CurrentNormalized()) parameter->ApplyNormalized(normalized);
  if (GetEditor()) {
    GetEditor()->PushParameterToControls(paramIndex, normalized, /*isNormalized=*/true);
  }
  // Runs even when the value was equal and not applied again, as does the push to the controls.
  HandleParameterChange(paramIndex);
}

// Opens a gesture that EndHostParameterEdit closes. Both build the ID from the index, so they need
// the same one.
void DrovaAAX::BeginHostParameterEdit(int paramIndex) {
  TouchParameter(AAXParameterID(paramIndex).Get());
}

// Also used outside a gesture: ApplyChunk sends each restored value this way.
void DrovaAAX::SendParameterValueToHost(int paramIndex, double normalized) {
  SetNormalizedValue(AAXParameterID(paramIndex).Get(), normalized);
}

void DrovaAAX::EndHostParameterEdit(int paramIndex) {
  ReleaseParameter(AAXParameterID(paramIndex).Get());
}

void DrovaAAX::ResizeEditorWindow(int width, int height) {
  AAX_IViewContainer* const container = hostHooks_.GetViewContainer();
  if (!container) return;
  // The height goes first: an editor 800 wide and 600 high asks for {600, 800}.
  container->RequestViewSize({static_cast<float>(height), static_cast<float>(width)});
  HandleEditorResized();
}

// The controller may be null, in which case only the plug-in's own latency changes.
void DrovaAAX::ChangeLatency(int samples) {
  if (GetController()) GetController()->ReportLatency(samples);
  DrovaBase::ChangeLatency(samples);
}

int DrovaAAX::GetHostSamplePosition() {
  return static_cast<int>(transport_.load()->GetSampleLocation());
}

double DrovaAAX::GetHostTempo() { return transport_.load()->GetTempo(); }

void DrovaAAX::GetHostTimeSignature(int& numerator, int& denominator) {
  transport_.load()->GetMeter(numerator, denominator);
}

void DrovaAAX::GetHostTransport(ITransportInfo& transport) {
  // Loaded once, so that all the fields come from the same transport even if a block swaps the
  // pointer meanwhile.
  const AAX_ITransport& host = *transport_;
  transport.tempo = host.GetTempo();
  transport.running = host.IsPlaying();
  host.GetMeter(transport.numerator, transport.denominator);
  transport.quarterNotePosition = QuarterNotesOf(host.GetTickPosition());
  transport.samplePosition = static_cast<double>(host.GetSampleLocation());

  // Starting at 0 gives defined cycle ends even if the host leaves them unset. They are converted
  // whether or not it loops.
  int64_t startTick = 0;
  int64_t endTick = 0;
  transport.looping = host.GetLoop(startTick, endTick);
  transport.cycleStart = QuarterNotesOf(startTick);
  transport.cycleEnd = QuarterNotesOf(endTick);
}
