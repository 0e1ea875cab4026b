#include "framework/rtas/DrovaProcessRTAS.h"

#include "framework/rtas/RTASControls.h"

DrovaProcessRTAS::DrovaProcessRTAS(int32_t id) : DrovaProcess(id) {
  if (GetPlug()) GetPlug()->AttachProcess(*this);
}

void DrovaProcessRTAS::RenderBlock(float** inputs, float** outputs, int frames) {
  DrovaRTAS* const plug = GetPlug();
  if (!plug) return;
  plug->ConnectChannels(GetConnectedInputCount(), GetConnectedOutputCount());
  // Also while bypassed: the plug-in then gets none of it, but a released note must not hang.
  DrainMidiInput();
  if (IsBypassed()) {
    plug->ProcessBlockBypassed(inputs, outputs, frames);
  } else {
    plug->ProcessBlock(inputs, outputs, frames);
  }
}

void DrovaProcessRTAS::DrainMidiInput() {
  const DirectMIDIClient* const client = GetMidiClient();
  if (!client || !client->packetLists) return;
  for (const DirectMIDIPacketList* list : client->packetLists->GetLists()) {
    for (const DirectMIDIPacket& packet : list->GetPackets()) {
      GetPlug()->ReceiveMidiEvent({packet.sampleOffset, packet.status, packet.data1, packet.data2});
    }
  }
}

int DrovaProcessRTAS::CanAutomateControl(int controlIndex, int16_t& answer) {
  const bool automatable =
      ControlAt(controlIndex) &&
      (IsMasterBypassControl(controlIndex) ||
       GetPlug()->ParameterAt(controlIndex - kFirstParameterControl)->IsAutomatable());
  answer = automatable ? 1 : 0;
  return kRTASNoError;
}

int DrovaProcessRTAS::ReportLatency(int& samples) {
  samples = GetPlug() ? GetPlug()->GetLatency() : 0;
  return kRTASNoError;
}

double DrovaProcessRTAS::GetTempo() const {
  double tempo = 0;
  if (GetMidiClient()) GetMidiClient()->GetTempo(tempo);
  return tempo;
}

void DrovaProcessRTAS::GetTimeSignature(int& numerator, int& denominator) const {
  if (GetMidiClient()) GetMidiClient()->GetMeter(numerator, denominator);
}

int DrovaProcessRTAS::GetSamplePosition() const {
  int64_t location = 0;
  if (GetMidiClient()) GetMidiClient()->GetCurrentSampleLocation(location);
  return static_cast<int32_t>(location);
}

void DrovaProcessRTAS::GetTransport(ITransportInfo& transport) const {
  DirectMIDIClient* const client = GetMidiClient();
  if (!client) return;
  transport = {};

  int64_t location = 0;
  client->GetCurrentSampleLocation(location);
  transport.samplePosition = static_cast<double>(location);
  client->GetTempo(transport.tempo);
  client->GetMeter(transport.numerator, transport.denominator);
  client->IsTransportRunning(transport.running);

  if (!transport.running) client->GetStoppedSampleLocation(location);
  int64_t ticks = 0;
  client->ConvertSamplesToTicks(location, ticks);
  transport.quarterNotePosition =
      static_cast<double>(ticks) / DirectMIDIClient::kTicksPerQuarterNote;
}
