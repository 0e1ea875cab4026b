/*
 * Lays out note events and the list that carries them. An Event's `type` tells which member of its
 * union is in use, so it has to be read before the union is.
 */
#pragma once

#include <cstddef>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

enum class EEventType : uint16_t { NoteOn, NoteOff };

struct NoteOnEvent {
  int16_t channel;
  int16_t pitch;
  float tuning;
  float velocity;  ///< 0..1
  int32_t length;
  int32_t noteId;
};
static_assert(sizeof(NoteOnEvent) == 20 && offsetof(NoteOnEvent, velocity) == 8);

// The fields are ordered differently from NoteOnEvent: velocity is at 4 here and at 8 there, so
// neither struct can stand in for the other.
struct NoteOffEvent {
  int16_t channel;
  int16_t pitch;
  float velocity;
  int32_t noteId;
  float tuning;
};
static_assert(sizeof(NoteOffEvent) == 16 && offsetof(NoteOffEvent, velocity) == 4);

struct Event {
  int32_t busIndex = 0;
  int32_t sampleOffset = 0;
  double ppqPosition = 0;
  uint16_t flags = 0;
  EEventType type{};
  // Other kinds of event hold pointers here, hence the alignment.
  union alignas(8) {
    NoteOnEvent noteOn{};
    NoteOffEvent noteOff;
  };
};
// `type` ends at 20 and the union's alignment moves it to 24. Its larger member takes 20 bytes,
// and the resulting 44 round up to 48.
static_assert(sizeof(Event) == 48 && offsetof(Event, type) == 18 && offsetof(Event, noteOn) == 24);

/// The events of one block.
struct IEventList : Extends<FUnknown> {
  static constexpr Id kId = ParseId("14422C3A6334FE49B2C4F397B9695A44");

  virtual int32_t getEventCount() = 0;
  virtual Result getEvent(int32_t index, Event* event) = 0;
  virtual Result addEvent(const Event* event) = 0;
};

}  // namespace vst3
