/*
 * Renders short blocks through an opened module and checks both what the probe plug-in was given
 * and what comes back. The probe doubles its input, so expected samples are twice those sent, and
 * an output without an input is 0. Host and product settings are changed before the RTASInstance
 * is made, while controls and MIDI packets are set between calls of Render. The duringBlock hook
 * runs while a block is being processed, which lets a test look at the plug-in or disturb it at
 * that moment.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <numeric>

#include "tests/framework/rtas/ProbePlug.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Channels = RTASInstance::Channels;
using RTASRender = RTASProbeTest;

TEST_F(RTASRender, IsPreparedForTheHostsRateBlockAndChannels) {
  host->maximumQuantum = 300;
  const RTASInstance instance(*host, "ZSN2", 96000);
  EXPECT_EQ(plug->preparedRate, 96000);
  EXPECT_EQ(plug->GetBlockSize(), 300);
  EXPECT_FALSE(plug->IsInputConnected(1));
  EXPECT_TRUE(plug->IsOutputConnected(1));
  EXPECT_EQ(plug->GetPresetCount(), 3) << "free preset slots are dropped";
}

TEST_F(RTASRender, FollowsTheConnectionsOfEachBlockAndCountsTheSideChainAsAnInput) {
  const RTASInstance instance(*host);
  float sideChain[] = {5};
  EXPECT_EQ(instance.Render({{1}, {3}}, 2), (Channels{{2}, {6}}));
  // The side chain is passed but not yet connected, so its 5 must not reach the second channel.
  EXPECT_EQ(instance.Render({{1}}, 2, sideChain), (Channels{{2}, {0}}));
  EXPECT_EQ(instance.Render({{1}}, 1), (Channels{{2}}));
  EXPECT_FALSE(plug->IsOutputConnected(1));

  instance.Call(&RTASRoutines::connectSideChain, true);
  EXPECT_EQ(instance.Render({{1}}, 2, sideChain), (Channels{{2}, {10}}));
  // A real second input takes precedence over the side chain: the 3 comes back as 6, not the 5 as
  // 10.
  EXPECT_EQ(instance.Render({{1}, {3}}, 2, sideChain), (Channels{{2}, {6}}));
  EXPECT_EQ(instance.Render({{1}}, 2, nullptr), (Channels{{2}, {0}}));
  instance.Call(&RTASRoutines::connectSideChain, false);
  // Another block is rendered first, because the plug-in's connections are brought up to date by a
  // block.
  instance.Render({{1}}, 2, sideChain);
  EXPECT_FALSE(plug->IsInputConnected(1));
}

TEST_F(RTASRender, FinishesItsBlockBeforeTheSideChainNoticeClearsTheBuffers) {
  const RTASInstance instance(*host);
  // Declared outside the hook, because the destructor of a future from std::async waits for its
  // task. Inside the hook it would wait for a notice that itself waits for the block, and neither
  // would end.
  std::future<int> notice;
  plug->duringBlock = [&] {
    notice = std::async(std::launch::async,
                        [&] { return instance.Call(&RTASRoutines::connectSideChain, true); });
    // Time for the notice to do its harm, if it does not wait for the block.
    notice.wait_for(std::chrono::milliseconds(200));
  };
  EXPECT_EQ(instance.Render({{1}, {3}}, 2), (Channels{{2}, {6}}));
  EXPECT_EQ(notice.get(), kRTASNoError);
}

TEST_F(RTASRender, TakesBlocksAboveTheAnnouncedMaximumWhole) {
  host->maximumQuantum = 0;
  const RTASInstance instance(*host, "ZSN1");
  EXPECT_EQ(plug->GetBlockSize(), 32);

  std::vector<float> ramp(1000);
  std::iota(ramp.begin(), ramp.end(), 0.0F);
  std::vector<float> doubled = ramp;
  for (float& sample : doubled) sample *= 2;
  // All 1000 samples go in as one call, far above the block size of 32, and must return complete
  // and in order.
  EXPECT_EQ(instance.Render({ramp}, 1).front(), doubled);
}

TEST_F(RTASRender, HandsOverThePacketsOfEveryListBeforeTheBlock) {
  const RTASInstance instance(*host, "ZSN1");
  const IMidiEvent a = {3, 0x90, 60, 100}, b = {17, 0xB1, 7, 90}, c = {17, 0x80, 60, 0};
  // A copy made inside the block, so events that arrived only afterwards would be missing from it.
  // The empty list in the middle must not end the walk before c.
  std::vector<IMidiEvent> before;
  plug->duringBlock = [&] { before = plug->events; };
  host->midi.SetPackets({{a, b}, {}, {c}});
  instance.Render({std::vector<float>(64)}, 1);
  EXPECT_THAT(before, ElementsAre(a, b, c));
}

TEST_F(RTASRender, PassesTheInputThroughWhileBypassedDelayedByTheLatency) {
  product.config.latency = 2;
  const RTASInstance instance(*host, "ZSN1");
  int latency = 0;
  instance.Call(&RTASRoutines::reportLatency, latency);
  EXPECT_EQ(latency, 2);

  instance.SetControl(kBypassControl, 1);
  // With a latency of 2, the first two samples out are silence and then 1 and 2 follow undoubled.
  EXPECT_EQ(instance.Render({{1, 2, 3, 4}}, 1), (Channels{{0, 0, 1, 2}}));
  instance.SetControl(kBypassControl, 0);
  // The 3 and 4 still held by the bypass delay must not appear once processing resumes.
  EXPECT_EQ(instance.Render({{1, 2}}, 1), (Channels{{2, 4}}));
}

TEST_F(RTASRender, DropsNotesWhileBypassedButLeavesNoneHanging) {
  const RTASInstance instance(*host, "ZSN1");
  host->midi.SetPackets({{{0, 0x90, 60, 100}}});
  instance.Render({{0}}, 1);
  plug->events.clear();

  // The extremes of int have to switch the bypass just as 1 and 0 do.
  instance.SetControl(kBypassControl, INT_MAX);
  host->midi.SetPackets({{{0, 0x80, 60, 0}, {0, 0x90, 64, 100}}});
  instance.Render({{0}}, 1);
  EXPECT_THAT(plug->events, IsEmpty());

  instance.SetControl(kBypassControl, INT_MIN);
  instance.Render({{0}}, 1);
  // Key 60 was sounding when the bypass began, so its release is kept and delivered afterwards.
  // Key 64 was pressed during the bypass and never starts.
  EXPECT_THAT(plug->events, ElementsAre(IMidiEvent{0, 0x80, 60, 0}));
}

}  // namespace
