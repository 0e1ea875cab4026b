/*
 * Checks the audio path of the AAX binding: channels, MIDI, bypass, the raw render callback and
 * the transport. Most tests send blocks through a track and compare the output or the events that
 * the probe noted. The probe puts out the sum and the difference of its inputs, so the expected
 * samples follow from simple arithmetic.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "tests/framework/aax/ProbePlug.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using AAXRender = ProbeSession;

AAXMidiPacket Packet(int offset, uint8_t status, uint8_t data1, uint8_t data2) {
  return {.sampleOffset = offset, .status = status, .data1 = data1, .data2 = data2};
}

TEST_F(AAXRender, ConnectsTheChannelsOfEachComponentAndReadsZerosFromTheRest) {
  EXPECT_EQ(AAXTrack(host, AAXTrack::kMono).Render({{3}}), (Channels{{3}}));
  // The missing second input reads as zeros, so the outputs are 3 + 0 and 3 - 0.
  EXPECT_EQ(AAXTrack(host, AAXTrack::kMonoToStereo).Render({{3}}), (Channels{{3}, {3}}));
  EXPECT_EQ(track.Render({{3}, {1}}), (Channels{{4}, {2}}));
}

TEST_F(AAXRender, RendersALongBlockWholeWithEveryPacketInItsPlace) {
  // Longer than the pieces in which the plug-in is given its audio. Whole numbers of this size are
  // exact in a float, so the ramp can be compared for equality.
  std::vector<float> ramp(2500);
  std::iota(ramp.begin(), ramp.end(), 0.0F);
  const Channels out =
      track.Render({ramp, std::vector<float>(2500)},
                   {Packet(3, 0x90, 61, 100), Packet(3, 0xB0, 1, 2), Packet(2050, 0x80, 61, 0)});
  EXPECT_EQ(out, (Channels{ramp, ramp}));
  // Offsets count from the start of the piece: 2050 arrives as 2 because its piece starts at 2048.
  // Packets with the same offset keep their order.
  EXPECT_THAT(plug.events, ElementsAre(IMidiEvent{3, 0x90, 61, 100}, IMidiEvent{3, 0xB0, 1, 2},
                                       IMidiEvent{2, 0x80, 61, 0}));
}

TEST_F(AAXRender, BypassPassesTheInputDelayedByTheReportedLatency) {
  track.Automate("MasterBypassID", 1);
  EXPECT_EQ(track.Render({{3}, {1}}), (Channels{{3}, {1}}));
  plug.ChangeLatency(2);
  EXPECT_THAT(track.told, ElementsAre("latency 2"));
  // With two samples of delay, 1, 2, 3 comes out as 0, 0, 1. The 3 and 1 of the block before do
  // not appear, so the delay starts out empty after the change.
  EXPECT_EQ(track.Render({{1, 2, 3}, {4, 5, 6}}), (Channels{{0, 0, 1}, {0, 0, 4}}));
}

TEST_F(AAXRender, OfTheNotesPlayedDuringBypassOnlyAnOwedReleaseArrives) {
  track.Render({{0}, {0}}, {Packet(0, 0x90, 61, 100)});
  // Drops the note-on of 61, which is owed a release from here on. Note 65 is pressed only during
  // bypass, so the plug-in must never hear of it.
  plug.events.clear();
  track.Automate("MasterBypassID", 1);
  track.Render({{0}, {0}}, {Packet(0, 0x90, 65, 100), Packet(0, 0x80, 61, 0)});
  track.Automate("MasterBypassID", 0);
  track.Render({{0}, {0}});
  EXPECT_THAT(plug.events, ElementsAre(IMidiEvent{0, 0x80, 61, 0}));
}

TEST_F(AAXRender, SkipsContextsThatHoldNoInstance) {
  float sample = 3;
  // Both channels share one sample, for input and output alike. A render writes 3 + 3 and then 3 -
  // 3 to it, so 0 proves that the live context ran and 3 that it did not.
  float* buffers[] = {&sample, &sample};
  const int32_t frames = 1;
  AAX_CDrovaParameters* const nobody = nullptr;
  AAX_CDrovaParameters* const instance = &plug;
  AAXRenderContext withoutData{};
  AAXRenderContext withoutInstance{};
  withoutInstance.effect = &nobody;
  AAXRenderContext live{};
  live.inputs = live.outputs = buffers;
  live.frames = &frames;
  live.effect = &instance;

  void* const contexts[] = {&withoutData, &withoutInstance, &live};
  // An empty range and one whose end lies before its start must both render nothing.
  AlgorithmCallback(contexts + 2, contexts + 2);
  AlgorithmCallback(contexts + 2, contexts);
  EXPECT_EQ(sample, 3);
  AlgorithmCallback(contexts, contexts + 3);
  EXPECT_EQ(sample, 0);
}

TEST_F(AAXRender, TheTransportRestsUntilTheFirstBlockAndThenFollowsTheHost) {
  ITransportInfo transport{.lastBarStart = 9};
  plug.GetHostTransport(transport);
  // Before any block the tempo is 120 in 4/4. The 9 is the caller's own, as `lastBarStart` is left
  // untouched.
  EXPECT_THAT(transport, FieldsAre(120, 0, 0, 9, 0, 0, 4, 4, false, false));

  track.Render({{0}, {0}});
  plug.GetHostTransport(transport);
  EXPECT_THAT(transport, FieldsAre(90, 0x100000005, 1.5, 9, 1, 4, 7, 8, true, true));
  // The position is 2^32 + 5, and this getter returns only its low 32 bits.
  EXPECT_EQ(plug.GetHostSamplePosition(), 5);
  // At 48000 samples a second and 90 beats a minute, a beat is 48000 * 60 / 90 = 32000 samples.
  EXPECT_EQ(plug.BeatLengthInSamples(), 32000);
}

}  // namespace
