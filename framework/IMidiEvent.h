#pragma once

#include <cstdint>
#include <span>

/// The kind of a channel message: the high four bits of its status byte.
enum class EMidiStatusKind : int32_t {
  None = 0,
  NoteOff = 8,
  NoteOn = 9,
  PolyAftertouch = 10,
  ControlChange = 11,
  ProgramChange = 12,
  ChannelAftertouch = 13,
  PitchWheel = 14,
};

/// A short MIDI message, stamped with its sample offset in the current block.
/// A reader that does not apply to the message's kind answers -1.
struct IMidiEvent {
  static constexpr int kChannelCount = 16;
  static constexpr int kMaxDataValue = 127;

  int32_t offset = 0;
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;

  void ClearFields() { *this = {}; }
  void MakeNoteOn(int note, int velocity, int sampleOffset, int channel = 0);
  void MakeNoteOff(int note, int sampleOffset, int channel = 0);
  /// `value` is -1..1.
  void MakePitchWheel(double value, int channel = 0);
  /// `value` is 0..1.
  void MakeControlChange(int index, double value, int channel = 0);

  int GetChannel() const { return status & 0x0F; }
  EMidiStatusKind GetStatusKind() const;
  int GetNoteNumber() const;
  int GetVelocity() const;
  int GetPolyPressure() const;
  int GetChannelPressure() const;
  int GetProgramNumber() const;
  /// -1 to just below 1; 0 for other kinds.
  double GetPitchWheel() const;
  int GetControlIndex() const { return data1; }
  /// 0..1 when this is a change of controller `index`.
  double GetControlValue(int index) const;

  bool operator==(const IMidiEvent&) const = default;
};

/// A system-exclusive message. It does not own its data.
struct ISysExEvent {
  int32_t offset = 0;
  const uint8_t* data = nullptr;
  int32_t size = 0;
};

const char* MidiStatusKindName(EMidiStatusKind kind);

/// Writes as many of the bytes as fit, as in "F0 41 10", and answers the text.
const char* FormatHexBytes(std::span<char> out, std::span<const uint8_t> bytes);
