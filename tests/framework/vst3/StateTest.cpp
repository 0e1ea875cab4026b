/*
 * Checks the byte layout of a saved state and how it travels through the edit controller. The
 * state under test comes from a second plug-in instance with another preset and bypass on, so a
 * match after loading cannot stem from what the fixture's instance already held. Streams that end
 * early, move few bytes or fill up then show what is taken and what result is reported.
 */
#include <cstring>

#include "tests/framework/vst3/Vst3Test.h"
#include "tools/host/MemoryStream.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Vst3State : public Vst3Test {
 protected:
  /// From another instance.
  Bytes BypassedBells() {
    HostedPlugin other(*module_.Factory());
    other.SelectPreset(kBellsPreset);
    other.Automate(kBypass, 1);
    other.Process();
    return other.SaveState();
  }
};

/// Moves at most five bytes in a call, and answers `resultWhenFull` once it holds `capacity`.
struct NarrowStream : MemoryStream {
  using MemoryStream::MemoryStream;

  vst3::Result read(void* buffer, int32_t numBytes, int32_t* count) override {
    return MemoryStream::read(buffer, std::min(numBytes, 5), count);
  }
  vst3::Result write(const void* buffer, int32_t numBytes, int32_t* count) override {
    const int room = capacity - static_cast<int>(Bytes().size());
    MemoryStream::write(buffer, std::min({numBytes, 5, room}), count);
    // With the default result a full stream claims success while moving no bytes, so a writer has
    // to look at the count too.
    return room > 0 ? vst3::kResultOk : resultWhenFull;
  }

  int capacity = 284;
  vst3::Result resultWhenFull = vst3::kResultOk;
};

TEST_F(Vst3State, IsTheRealValuesAndThenTheBypassWhichOutlastsTheSetUp) {
  const Bytes state = BypassedBells();
  ASSERT_EQ(state.size(), 284u);
  double centre = 0;
  std::memcpy(&centre, state.data(), sizeof centre);
  EXPECT_EQ(centre, 65);
  // The first 280 bytes are 35 doubles of 8 bytes; the bypass follows as a four-byte little-endian
  // 1.
  EXPECT_EQ(Bytes(state.begin() + 280, state.end()), (Bytes{1, 0, 0, 0}));

  ASSERT_EQ(plugin_.LoadState(state), vst3::kResultOk);
  plugin_.Start();
  EXPECT_EQ(plugin_.SaveState(), state);
  // Bypass hands the input through unchanged, which proves that the loaded flag acts on the sound
  // and is not merely saved again.
  EXPECT_EQ(Render(plugin_, TestSignal<float>(2, 512), 2), TestSignal<float>(2, 512));
}

TEST_F(Vst3State, TravelsThroughTheEditControllerAlone) {
  MemoryStream stream(BypassedBells());
  EXPECT_EQ(component_.setProcessorState(&stream), vst3::kNotImplemented);
  EXPECT_EQ(component_.getProcessorState(&stream), vst3::kNotImplemented);
  EXPECT_EQ(controller_.setComponentState(&stream), vst3::kNotImplemented);
  // The state offered holds 65 here, so 60 shows that none of the refused calls took anything from
  // it.
  EXPECT_DOUBLE_EQ(Plain(kCentre), 60);
}

TEST_F(Vst3State, OfACutStateOnlyWholeValuesAreTakenAndTheHostIsTold) {
  const Bytes initial = plugin_.SaveState();
  const Bytes state = BypassedBells();
  // Of 22 bytes, two doubles (16) are whole and the last 6 are dropped; 283 is one byte short of a
  // complete bypass, so just the 280 bytes of doubles count.
  const struct { int length, taken; } cases[] = {{0, 0}, {7, 0}, {22, 16}, {280, 280}, {283, 280}};
  for (const auto& c : cases) {
    // Undoes the previous case, whose values would otherwise remain beyond the part that this one
    // replaces.
    plugin_.LoadState(initial);
    EXPECT_EQ(plugin_.LoadState({state.begin(), state.begin() + c.length}), vst3::kResultFalse);
    Bytes expected = initial;
    std::copy_n(state.begin(), c.taken, expected.begin());
    EXPECT_EQ(plugin_.SaveState(), expected) << c.length;
  }
}

TEST_F(Vst3State, PassesThroughAStreamThatMovesAFewBytesAtATime) {
  NarrowStream source(BypassedBells());
  NarrowStream destination;
  EXPECT_EQ(controller_.setState(&source), vst3::kResultOk);
  EXPECT_EQ(controller_.getState(&destination), vst3::kResultOk);
  EXPECT_EQ(destination.Bytes(), source.Bytes());
}

TEST_F(Vst3State, SavingReportsAStreamThatFailsOrFillsUp) {
  for (const vst3::Result result : {vst3::kResultOk, vst3::kOutOfMemory}) {
    NarrowStream stream;
    // One byte less than a state needs, so the failure comes at the very end.
    stream.capacity = 283;
    stream.resultWhenFull = result;
    EXPECT_EQ(controller_.getState(&stream), vst3::kResultFalse);
  }
}

}  // namespace
