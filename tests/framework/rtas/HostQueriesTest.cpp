/*
 * Checks what the plug-in learns from its host: the MIDI client's version, transport, tempo, time
 * signature and the host's identity. Each test sets up the fake host's fields, then asks through
 * the plug or renders a block.
 */
#include <gmock/gmock.h>

#include "tests/framework/rtas/ProbePlug.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using RTASHostQueries = RTASProbeTest;

// Every field is set, so a field that a query leaves alone can be told from one it writes.
constexpr ITransportInfo kStale = {1, 1, 1, 1, 1, 1, 1, 1, true, true};

TEST_F(RTASHostQueries, UseTheNewestMidiClientThatTheHostAccepts) {
  // Versions are tried downwards from 7, and the search stops at the first accepted one.
  host->newestMidiVersion = 5;
  {
    // The instance ends with this scope, which must give the client back.
    const RTASInstance instance(*host);
    EXPECT_THAT(host->midiVersionsAsked, ElementsAre(7, 6, 5));
    EXPECT_THAT(host->midi.inputNames, ElementsAre("Probe Midi"));
  }
  EXPECT_EQ(host->midiClientCount, 0);

  host->midiVersionsAsked.clear();
  const RTASInstance offline(*host, "ZSN3", 44100, EProcessMode::Offline);
  EXPECT_THAT(host->midiVersionsAsked, IsEmpty());
}

TEST_F(RTASHostQueries, ReportTheTransportFromWhereItRunsOrWhereItStopped) {
  const RTASInstance instance(*host);
  host->midi.location = 48000;
  host->midi.stoppedLocation = 12000;
  for (const bool running : {true, false}) {
    host->midi.running = running;
    ITransportInfo transport = kStale;
    plug->GetHostTransport(transport);
    // The second field stays 48000 in both rounds. The third follows the place where the transport
    // stopped: a quarter of the location, so 0.5 in place of 2.
    EXPECT_THAT(transport, FieldsAre(90, 48000, running ? 2 : 0.5, 0, 0, 0, 7, 8, running, false));
  }

  // Only the low 32 bits are expected back, which leaves 5.
  host->midi.location = (int64_t{1} << 32) + 5;
  int numerator = 0;
  int denominator = 0;
  plug->GetHostTimeSignature(numerator, denominator);
  EXPECT_EQ(std::pair(numerator, denominator), std::pair(7, 8));
  EXPECT_EQ(plug->GetHostSamplePosition(), 5);
  EXPECT_EQ(plug->GetHostTempo(), 90);
}

TEST_F(RTASHostQueries, AreNeutralWithoutAMidiClient) {
  host->newestMidiVersion = 0;
  const RTASInstance instance(*host);
  EXPECT_THAT(host->midiVersionsAsked, ElementsAre(7, 6, 5, 4, 3, 2, 1));

  // A location other than 0 shows that the position of 0 below is not read from here.
  host->midi.location = 5;
  ITransportInfo transport = kStale;
  plug->GetHostTransport(transport);
  plug->GetHostTimeSignature(transport.numerator, transport.denominator);
  EXPECT_THAT(transport, FieldsAre(1, 1, 1, 1, 1, 1, 1, 1, true, true));
  EXPECT_EQ(plug->GetHostTempo(), 0);
  EXPECT_EQ(plug->GetHostSamplePosition(), 0);

  host->midi.SetPackets({{{0, 0x90, 60, 100}}});
  instance.Render({{0}}, 1);
  EXPECT_THAT(plug->events, IsEmpty());
}

TEST_F(RTASHostQueries, IdentifyTheHostOnceWhenFirstAsked) {
  const RTASInstance instance(*host);
  EXPECT_EQ(plug->GetHostKind(), EHostKind::ProTools);
  // The host was identified by the call above, so this change must not show in the answer.
  host->version = 0x0800;
  EXPECT_EQ(plug->ReadHostVersion(/*decimal=*/false), 409888);
}

}  // namespace
