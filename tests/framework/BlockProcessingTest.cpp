/*
 * Plays the host's part: binds buffers, queues MIDI events, asks for a block and looks at what the
 * plug received and wrote. The plug under test gets its audio as doubles, in pieces no longer than
 * its block size, with the events of a piece handed over before its audio. The buffers are shared
 * between input and output, so a block that wrote before it had read would spoil its own input.
 * The bypass tests switch between passing through and processing on one plug, whose delay line and
 * sounding notes must survive the change.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tests/framework/Plugs.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

IMidiEvent NoteOn(int note, int offset = 0, int velocity = 100) {
  IMidiEvent event;
  event.MakeNoteOn(note, velocity, offset);
  return event;
}

IMidiEvent NoteOff(int note, int offset = 0) {
  IMidiEvent event;
  event.MakeNoteOff(note, offset);
  return event;
}

/// Doubles its input, and notes each event's frame in the whole stream and its note, negated for a
/// release.
struct DoublingPlug : SmallPlug {
  void ProcessDoubleBlock(double** inputs, double** outputs, int frames) override {
    for (int channel = 0; channel < 2; ++channel) {
      for (int i = 0; i < frames; ++i) outputs[channel][i] = 2 * inputs[channel][i];
    }
    // Added only after the audio, so that during HandleMidiEvent the sum of the pieces is the
    // first frame of the current one.
    pieces.push_back(frames);
  }
  void HandleMidiEvent(const IMidiEvent& event) override {
    // An event's offset counts from the start of its piece. After a piece of 2 frames, an offset
    // of 1 is frame 3 of the stream.
    notes.emplace_back(std::reduce(pieces.begin(), pieces.end()) + event.offset,
                       event.GetVelocity() > 0 ? event.data1 : -event.data1);
  }

  std::vector<int> pieces;
  std::vector<std::pair<int, int>> notes;
};

/// Two channels that count up from 1 and from 101, and serve as both input and output.
template <typename Sample>
struct InPlaceBuffers {
  explicit InPlaceBuffers(int frames) : left(frames), right(frames) {
    std::iota(left.begin(), left.end(), Sample{1});
    std::iota(right.begin(), right.end(), Sample{101});
  }

  // The array of pointers is gone when this returns, so binding has to copy the pointers. The
  // samples themselves stay here, and this object must live until the block has been processed.
  void BindTo(DrovaBase& plug) {
    Sample* const channels[] = {left.data(), right.data()};
    if constexpr (std::is_same_v<Sample, float>) {
      plug.BindFloatInputBuffers(0, 2, channels);
      plug.BindFloatOutputBuffers(0, 2, channels);
    } else {
      plug.BindInputBuffers(0, 2, channels);
      plug.BindOutputBuffers(0, 2, channels);
    }
  }

  std::vector<Sample> left, right;
};

TEST(Channels, FollowTheConfigurationText) {
  const SmallPlug plug;
  EXPECT_EQ(std::pair(plug.GetInputCount(), plug.GetOutputCount()), std::pair(2, 2));
  // A count of -1 leaves that side open: one output is legal with some number of inputs, though
  // not with two.
  EXPECT_TRUE(plug.LegalIO(1, 2) && plug.LegalIO(-1, 1) && plug.LegalIO(2, -1));
  EXPECT_FALSE(plug.LegalIO(2, 1) || plug.LegalIO(0, 0));
  EXPECT_FALSE(plug.IsOutputConnected(2) || plug.IsInputConnected(-1));

  TestBinding surround({.channelIO = "4-1  1-3"});
  EXPECT_TRUE(surround.LegalIO(0, 0));
  surround.SetOutputsConnected(-1, 99, false);
  surround.RestrictToStereo();
  EXPECT_TRUE(surround.IsInputConnected(1) && surround.IsOutputConnected(2));
  EXPECT_FALSE(surround.IsInputConnected(3) || surround.IsOutputConnected(1));
}

TEST(Channels, LabelsReplaceEachOtherAndLeaveNoGaps) {
  SmallPlug plug;
  plug.LabelOutputBus(1, "first");
  plug.LabelOutputBus(1, "second");
  plug.LabelOutputBus(0, "main");
  plug.LabelInputBus(2, "refused");
  plug.LabelInputChannel(1, "right");
  plug.LabelOutputChannel(2, "refused");
  EXPECT_STREQ(plug.GetOutputBusLabel(0), "main");
  EXPECT_STREQ(plug.GetOutputBusLabel(1), "second");
  // A bus that was never labelled reads as an empty string, not as null.
  EXPECT_STREQ(plug.GetInputBusLabel(0), "");
  EXPECT_STREQ(plug.GetInputChannelLabel(1), "right");
  EXPECT_STREQ(plug.GetOutputChannelLabel(2), "");
}

TEST(Blocks, AnInputThatIsDisconnectedOrLeftUnboundReadsZeros) {
  DoublingPlug plug;
  InPlaceBuffers<float> first(3), second(3), third(3);
  first.BindTo(plug);
  plug.ProcessToFloat(3);

  // The host's one buffer now belongs to the second input.
  plug.SetInputsConnected(0, 1, false);
  second.BindTo(plug);
  plug.ProcessToFloat(3);
  EXPECT_THAT(second.left, Each(0));
  // The left buffer, with 1, 2 and 3, now feeds the second input, so the right output is its
  // double and not that of 101 to 103.
  EXPECT_THAT(second.right, ElementsAre(2, 4, 6));

  // A null output is accepted: that channel is simply not delivered. No inputs are bound for this
  // call.
  float* const outputs[] = {nullptr, third.right.data()};
  plug.BindFloatOutputBuffers(0, 2, outputs);
  plug.ProcessToFloat(3);
  EXPECT_THAT(third.right, Each(0));
}

TEST(Blocks, ALongBlockIsProcessedInPiecesWithItsNotesInPlace) {
  DoublingPlug plug;
  plug.ApplyBlockSize(2);
  // Offsets outside the block are pulled to its ends, -7 to frame 0 and 99 to frame 4. Events are
  // sorted by frame, but those on the same frame keep their order, or the release of 62 would come
  // before its start.
  for (const IMidiEvent& event : {NoteOn(62, 3), NoteOn(60, -7), NoteOff(62, 3), NoteOn(64, 99)}) {
    plug.ReceiveMidiEvent(event);
  }
  InPlaceBuffers<float> floats(5);
  floats.BindTo(plug);
  plug.ProcessToFloat(5);
  EXPECT_THAT(plug.pieces, ElementsAre(2, 2, 1));
  EXPECT_THAT(floats.right, ElementsAre(202, 204, 206, 208, 210));
  EXPECT_THAT(plug.notes, ElementsAre(Pair(0, 60), Pair(3, 62), Pair(3, -62), Pair(4, 64)));

  floats.BindTo(plug);
  plug.ProcessAddingToFloat(5);
  // The buffers hold 2x from the first run. Adding twice that to what is there gives 6x, so 1 ends
  // as 6.
  EXPECT_THAT(floats.left, ElementsAre(6, 12, 18, 24, 30));

  InPlaceBuffers<double> doubles(5);
  doubles.BindTo(plug);
  plug.ProcessAttachedBlock(5);
  EXPECT_THAT(doubles.left, ElementsAre(2, 4, 6, 8, 10));
}

TEST(Blocks, UnusableSizesAndRatesAreIgnoredOrCapped) {
  SmallPlug plug;
  // NaN and infinity need refusing as well as low or negative rates, and the earlier setting
  // stays.
  for (const double rate : {199.0, -48000.0, double{NAN}, double{INFINITY}}) {
    plug.ApplySampleRate(rate);
  }
  plug.ApplyBlockSize(0);
  EXPECT_EQ(plug.GetSampleRate(), 44100);
  EXPECT_EQ(plug.GetBlockSize(), 1024);
  plug.ApplyBlockSize(INT32_MAX);
  EXPECT_EQ(plug.GetBlockSize(), DrovaBase::kMaxBlockSize);
}

TEST(Blocks, TheDefaultProcessingCopiesAndSilencesSpareOutputs) {
  TestBinding plug({.channelIO = "1-2"});
  InPlaceBuffers<float> buffers(2);
  buffers.BindTo(plug);
  plug.ProcessToFloat(2);
  EXPECT_THAT(buffers.left, ElementsAre(1, 2));
  EXPECT_THAT(buffers.right, Each(0));
}

TEST(Blocks, ASampleTooSmallForANormalFloatReachesAFloatHostAsZero) {
  // The smallest normal float is about 1.1755e-38, so -1.17e-38 is just under the limit and
  // 1.2e-38 just above it. A NaN must come through. The array is static because the local struct
  // could not use an automatic one.
  static constexpr double kOut[] = {1e-39, -1.17e-38, 1.2e-38, -0.25, 1e-300, NAN};
  /// Puts out the same samples on both channels, whatever comes in.
  struct FixedPlug : SmallPlug {
    void ProcessDoubleBlock(double** /*inputs*/, double** outputs, int frames) override {
      for (int channel = 0; channel < 2; ++channel) std::copy_n(kOut, frames, outputs[channel]);
    }
  } plug;

  InPlaceBuffers<float> buffers(std::size(kOut));
  buffers.BindTo(plug);
  plug.ProcessToFloat(std::size(kOut));
  EXPECT_THAT(buffers.right, ElementsAre(0, 0, 1.2e-38F, -0.25F, 0, testing::IsNan()));
  // The host's own 1e-38 is below the limit too, but only the plug's share is set to zero: what
  // the host had in the buffer stays.
  buffers.left.assign(buffers.left.size(), 1e-38F);
  buffers.BindTo(plug);
  plug.ProcessAddingToFloat(std::size(kOut));
  EXPECT_THAT(buffers.left, ElementsAre(1e-38F, 1e-38F, 1e-38F + 1.2e-38F, 1e-38F - 0.25F, 1e-38F,
                                        testing::IsNan()));
}

TEST(Bypass, PassesTheInputInPlaceDelayedByTheLatency) {
  DoublingPlug plug;
  plug.ApplyBlockSize(2);
  InPlaceBuffers<double> doubles(5);
  doubles.BindTo(plug);
  plug.PassThroughBlock(5);
  EXPECT_THAT(doubles.left, ElementsAre(1, 2, 3, 4, 5));

  plug.ChangeLatency(3);
  doubles.BindTo(plug);
  plug.PassThroughBlock(5);
  EXPECT_THAT(doubles.left, ElementsAre(0, 0, 0, 1, 2));

  InPlaceBuffers<float> floats(5);
  floats.BindTo(plug);
  plug.PassThroughToFloat(5);
  // The delay line is shared by the double and the float call, so the last three samples of the
  // previous block, 103 to 105, come out first.
  EXPECT_THAT(floats.right, ElementsAre(103, 104, 105, 101, 102));
}

TEST(Bypass, DropsNotesButMakesUpForTheReleaseOfASoundingOne) {
  DoublingPlug plug;
  for (const int note : {60, 61, 62}) plug.ReceiveMidiEvent(NoteOn(note));
  // No buffers are bound, since only the events matter here.
  plug.ProcessToFloat(10);
  plug.notes.clear();

  // The releases of 60 and 62 are swallowed while bypassed, the latter given as a start with
  // velocity 0. Note 70 both starts and ends unheard, so the plug must never learn of it, and 61
  // is still held.
  for (const IMidiEvent& event : {NoteOff(60, 5), NoteOn(70), NoteOff(70), NoteOn(62, 0, 0)}) {
    plug.ReceiveMidiEvent(event);
    plug.PassThroughToFloat(10);
  }
  EXPECT_THAT(plug.notes, IsEmpty());

  plug.ReceiveMidiEvent(NoteOn(60));
  plug.ProcessToFloat(10);
  plug.ProcessToFloat(10);
  // The missed releases come first, at frame 10, and the new 60 after them. In the other order the
  // late release would cut off the new note. The second block adds nothing, so they are made up
  // only once.
  EXPECT_THAT(plug.notes, ElementsAre(Pair(10, -60), Pair(10, -62), Pair(10, 60)));
}

TEST(Blocks, AFloodOfEventsLeavesNoNoteSounding) {
  DoublingPlug plug;
  // Twice the inbox's capacity arrives before the release, so there may be no room left for it. It
  // must still reach the plug, by the first frame of the next block.
  for (int i = 0; i < 2 * IMidiInbox::kCapacity; ++i) plug.ReceiveMidiEvent(NoteOn(60));
  plug.ReceiveMidiEvent(NoteOff(60));
  plug.ProcessToFloat(10);
  plug.ProcessToFloat(10);
  EXPECT_THAT(plug.notes.back(), Pair(10, -60));
}

}  // namespace
