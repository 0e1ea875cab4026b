#include "framework/IMidiInbox.h"

#include <algorithm>

namespace {

bool IsPress(const IMidiEvent& event) {
  return event.GetStatusKind() == EMidiStatusKind::NoteOn && event.GetVelocity() > 0;
}

bool IsRelease(const IMidiEvent& event) { return event.GetVelocity() >= 0 && !IsPress(event); }

}  // namespace

void IMidiInbox::Add(IMidiEvent event) {
  if (count_ == kCapacity) {
    if (IsRelease(event)) dropped_.set(BitFor(event));
    return;
  }
  int place = count_++;
  for (; place > 0 && events_[place - 1].offset > event.offset; --place) {
    events_[place] = events_[place - 1];
  }
  events_[place] = event;
}

void IMidiInbox::BeginBlock(int frames) {
  for (IMidiEvent& event : std::span(events_).first(count_)) {
    event.offset = std::clamp(event.offset, 0, frames - 1);
  }
}

std::optional<IMidiEvent> IMidiInbox::Take(int start, int end) {
  if (owesReleases_) return TakeOwedRelease();
  if (taken_ == count_ || events_[taken_].offset >= end) return std::nullopt;

  IMidiEvent event = events_[taken_++];
  event.offset -= start;
  if (IsPress(event) || IsRelease(event)) sounding_.set(BitFor(event), IsPress(event));
  return event;
}

void IMidiInbox::EndBlock() {
  if (count_ == 0) return;
  for (; taken_ < count_; ++taken_) {
    if (IsRelease(events_[taken_])) dropped_.set(BitFor(events_[taken_]));
  }
  owed_ |= dropped_ & sounding_;
  owesReleases_ = owed_.any();
  dropped_.reset();
  count_ = taken_ = 0;
}

int IMidiInbox::BitFor(const IMidiEvent& event) {
  return event.GetChannel() * kNotesPerChannel + event.data1 % kNotesPerChannel;
}

IMidiEvent IMidiInbox::TakeOwedRelease() {
  int bit = 0;
  while (!owed_.test(bit)) ++bit;
  owed_.reset(bit);
  sounding_.reset(bit);
  owesReleases_ = owed_.any();

  IMidiEvent release;
  release.MakeNoteOff(bit % kNotesPerChannel, 0, bit / kNotesPerChannel);
  return release;
}
