/*
 * Builds MIDI messages and reads them back, comparing whole events so that a stray change to the
 * offset, status or data bytes is noticed. The readers are run against every kind of status byte,
 * because callers ask without checking the kind first and rely on -1 for "not mine". A last test
 * covers the hex text used to show raw bytes.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/IMidiEvent.h"

namespace {

TEST(MidiEvent, ReadersAnswerOnlyForTheirOwnKind) {
  const struct {
    const char* name;
    uint8_t status;
    int note, velocity, polyPressure, channelPressure, program;
  } cases[] = {
      {"noteoff", 0x83, 60, 100, -1, -1, -1},      {"noteon", 0x93, 60, 100, -1, -1, -1},
      {"aftertouch", 0xA3, 60, -1, 100, -1, -1},   {"controlchange", 0xB3, -1, -1, -1, -1, -1},
      {"programchange", 0xC3, -1, -1, -1, -1, 60}, {"channelaftertouch", 0xD3, -1, -1, -1, 60, -1},
      {"pitchwheel", 0xE3, -1, -1, -1, -1, -1},    {"none", 0xF3, -1, -1, -1, -1, -1},
      {"none", 0x43, -1, -1, -1, -1, -1},
  };
  // All events share the data bytes 60 and 100, so the expected numbers tell which byte a reader
  // used: channel pressure comes from the first, key pressure from the second. The low half of the
  // status is the channel, here 3, and is reported even when the kind is "none".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IMidiEvent event{0, c.status, 60, 100};
    EXPECT_STREQ(MidiStatusKindName(event.GetStatusKind()), c.name);
    EXPECT_EQ(event.GetChannel(), 3);
    EXPECT_EQ(event.GetNoteNumber(), c.note);
    EXPECT_EQ(event.GetVelocity(), c.velocity);
    EXPECT_EQ(event.GetPolyPressure(), c.polyPressure);
    EXPECT_EQ(event.GetChannelPressure(), c.channelPressure);
    EXPECT_EQ(event.GetProgramNumber(), c.program);
  }
  EXPECT_STREQ(MidiStatusKindName(EMidiStatusKind{3}), "unknown");
}

TEST(MidiEvent, MakesTheBytesOfEachMessage) {
  IMidiEvent event;
  event.MakeNoteOn(60, 100, 17, 3);
  EXPECT_EQ(event, (IMidiEvent{17, 0x93, 60, 100}));
  event.MakeNoteOff(61, 5, 15);
  EXPECT_EQ(event, (IMidiEvent{5, 0x8F, 61, 0}));
  event.MakeControlChange(7, 0.999);
  // 0.999 * 127 = 126.87 is truncated to 126, not rounded.
  EXPECT_EQ(event, (IMidiEvent{0, 0xB0, 7, 126}));
  EXPECT_EQ(event.GetControlValue(7), 126 / 127.0);
  EXPECT_EQ(event.GetControlValue(8), -1);
}

TEST(MidiEvent, PitchWheelSpansFourteenBits) {
  const struct {
    double value;
    uint8_t low, high;
    // The wheel is centred on 8192 = 64 * 128, hence low 0 and high 64. Full deflection would need
    // 16384 but stops at 16383, so 1 reads back as 8191 / 8192, while values under -1 are clamped.
    double readBack;
  } cases[] = {{-2, 0, 0, -1}, {-1, 0, 0, -1}, {0, 0, 64, 0}, {1, 127, 127, 8191.0 / 8192}};
  for (const auto& c : cases) {
    IMidiEvent event;
    event.MakePitchWheel(c.value, 1);
    EXPECT_EQ(event, (IMidiEvent{0, 0xE1, c.low, c.high})) << c.value;
    EXPECT_EQ(event.GetPitchWheel(), c.readBack);
  }
}

TEST(MidiEvent, HexDumpStopsWhereTheRoomEnds) {
  const uint8_t bytes[] = {0xF0, 0x41, 0x10};
  std::array<char, 9> text{};
  EXPECT_STREQ(FormatHexBytes(text, bytes), "F0 41 10");
  // Three bytes take eight characters and a terminator. With one place less the last byte is
  // dropped whole, together with the blank in front of it.
  EXPECT_STREQ(FormatHexBytes(std::span(text).first(8), bytes), "F0 41");
  EXPECT_STREQ(FormatHexBytes(std::span(text).first(2), bytes), "");
  EXPECT_STREQ(FormatHexBytes(text, {}), "");
}

}  // namespace
