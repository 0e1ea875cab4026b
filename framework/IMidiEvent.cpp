/*
 * Builds short MIDI messages and reads them back. The Make methods pass through Message, which
 * packs kind and channel into the status byte. The getters ask GetStatusKind first and answer a
 * fixed value when the message is of another kind.
 */
#include "framework/IMidiEvent.h"

#include <algorithm>

namespace {

using enum EMidiStatusKind;

constexpr int kWheelCentre = 8192;
constexpr int kWheelMaximum = 16383;
constexpr int kDataBits = 7;
// The kind is the high half of the status byte, the channel the low half.
constexpr int kKindShift = 4;

// Nothing is range-checked: a channel above 15 would spill into the kind bits. A note-on for
// channel 2 gets status 0x92.
IMidiEvent Message(EMidiStatusKind kind, int channel, int data1, int data2, int offset) {
  return {offset, static_cast<uint8_t>(static_cast<int>(kind) << kKindShift | channel),
          static_cast<uint8_t>(data1), static_cast<uint8_t>(data2)};
}

}  // namespace

void IMidiEvent::MakeNoteOn(int note, int velocity, int sampleOffset, int channel) {
  *this = Message(NoteOn, channel, note, velocity, sampleOffset);
}

void IMidiEvent::MakeNoteOff(int note, int sampleOffset, int channel) {
  *this = Message(NoteOff, channel, note, 0, sampleOffset);
}

void IMidiEvent::MakePitchWheel(double value, int channel) {
  // The range -1 to 1 maps to 14 bits, sent low seven bits first. 0 gives 8192, data bytes 0 and
  // 64. 1 would give 16384, one too many, so it is clamped to 16383 and reads back as about
  // 0.9999.
  const int wheel =
      std::clamp(kWheelCentre + static_cast<int>(value * kWheelCentre), 0, kWheelMaximum);
  *this = Message(PitchWheel, channel, wheel & kMaxDataValue, wheel >> kDataBits, 0);
}

// Expects a value from 0 to 1 and truncates it: 0.5 becomes 63, which reads back as about 0.496.
void IMidiEvent::MakeControlChange(int index, double value, int channel) {
  *this = Message(ControlChange, channel, index, static_cast<int>(value * kMaxDataValue), 0);
}

EMidiStatusKind IMidiEvent::GetStatusKind() const {
  const auto kind = static_cast<EMidiStatusKind>(status >> kKindShift);
  // The range test relies on the kinds being numbered in status order. 0x3C, a data byte, and
  // 0xF8, a system message, both give None.
  return kind >= NoteOff && kind <= PitchWheel ? kind : None;
}

int IMidiEvent::GetNoteNumber() const {
  const EMidiStatusKind kind = GetStatusKind();
  return kind == NoteOff || kind == NoteOn || kind == PolyAftertouch ? data1 : -1;
}

// A note-on with velocity 0, which MIDI treats as a note-off, still counts as NoteOn here and
// answers 0.
int IMidiEvent::GetVelocity() const {
  const EMidiStatusKind kind = GetStatusKind();
  return kind == NoteOff || kind == NoteOn ? data2 : -1;
}

int IMidiEvent::GetPolyPressure() const { return GetStatusKind() == PolyAftertouch ? data2 : -1; }

int IMidiEvent::GetChannelPressure() const {
  return GetStatusKind() == ChannelAftertouch ? data1 : -1;
}

int IMidiEvent::GetProgramNumber() const { return GetStatusKind() == ProgramChange ? data1 : -1; }

double IMidiEvent::GetPitchWheel() const {
  // This 0 is also the centre position, so a caller that must tell them apart has to check the
  // kind.
  if (GetStatusKind() != PitchWheel) return 0;
  return static_cast<double>((data2 << kDataBits) + data1 - kWheelCentre) / kWheelCentre;
}

double IMidiEvent::GetControlValue(int index) const {
  // Real values start at 0, so -1 cannot be mistaken for one.
  if (GetStatusKind() != ControlChange || data1 != index) return -1;
  return static_cast<double>(data2) / kMaxDataValue;
}

const char* MidiStatusKindName(EMidiStatusKind kind) {
  static constexpr struct {
    EMidiStatusKind kind;
    const char* name;
  } kNames[] = {
      {None, "none"},
      {NoteOff, "noteoff"},
      {NoteOn, "noteon"},
      {PolyAftertouch, "aftertouch"},
      {ControlChange, "controlchange"},
      {ProgramChange, "programchange"},
      {ChannelAftertouch, "channelaftertouch"},
      {PitchWheel, "pitchwheel"},
  };
  for (const auto& entry : kNames) {
    if (entry.kind == kind) return entry.name;
  }
  return "unknown";
}

const char* FormatHexBytes(std::span<char> out, std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr size_t kCharsPerByte = 3;
  if (out.empty()) return "";

  size_t length = 0;
  // Each byte takes two digits plus either the blank before the next byte or the final terminator.
  // A buffer of 8 therefore shows two bytes, as in "90 3C", and one of 1 or 2 gets an empty
  // string.
  for (const uint8_t byte : bytes.first(std::min(bytes.size(), out.size() / kCharsPerByte))) {
    if (length > 0) out[length++] = ' ';
    out[length++] = kDigits[byte >> 4];
    out[length++] = kDigits[byte & 0x0F];
  }
  out[length] = '\0';
  return out.data();
}
