#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "framework/IMidiEvent.h"

/// Holds a block's MIDI events between the binding, which gets them all at once, and the plug-in,
/// which may get the block in pieces or, while bypassed, not at all.
///
/// Its room is fixed. An event that cannot be delivered is dropped, except for the release of a
/// sounding note, which is made up for as soon as the plug-in runs again. [audio thread]
class IMidiInbox {
 public:
  static constexpr int kCapacity = 2048;

  /// Events of equal offset keep their order.
  void Add(IMidiEvent event);

  /// Brings events from outside the block of `frames` to its nearest frame.
  void BeginBlock(int frames);
  /// The next event before frame `end`, with its offset counted from frame `start`.
  std::optional<IMidiEvent> Take(int start, int end);
  /// Drops whatever was not taken.
  void EndBlock();

 private:
  static constexpr int kNotesPerChannel = IMidiEvent::kMaxDataValue + 1;
  /// One bit for each note of each channel.
  using NoteSet = std::bitset<IMidiEvent::kChannelCount * kNotesPerChannel>;

  static int BitFor(const IMidiEvent& event);
  IMidiEvent TakeOwedRelease();

  std::array<IMidiEvent, kCapacity> events_;
  int count_ = 0;
  int taken_ = 0;
  NoteSet sounding_;
  NoteSet dropped_;
  NoteSet owed_;
  bool owesReleases_ = false;
};
