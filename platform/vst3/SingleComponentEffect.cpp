/*
 * Answers the host's questions about buses from one list, which a derived class fills through
 * AddBus and terminate empties. The queries go through FindBus, whose index counts only buses of
 * the same media type and direction, so the order of adding decides the numbers the host sees. A
 * lookup that fails becomes kInvalidArgument.
 */
#include "platform/vst3/SingleComponentEffect.h"

#include <utility>

namespace vst3 {

Result SingleComponentEffect::terminate() {
  buses_.clear();
  return EditController::terminate();
}

// Probes index 0, 1, 2 and so on until FindBus finds nothing; the index that fails is the count.
int32_t SingleComponentEffect::getBusCount(EMediaType type, EBusDirection direction) {
  int32_t count = 0;
  while (FindBus(type, direction, count)) ++count;
  return count;
}

Result SingleComponentEffect::getBusInfo(EMediaType type, EBusDirection direction, int32_t index,
                                         BusInfo* info) {
  const Bus* bus = FindBus(type, direction, index);
  if (!bus || !info) return kInvalidArgument;
  *info = {.mediaType = type,
           .direction = direction,
           .channelCount = bus->channelCount,
           .busType = EBusType::Main,
           .flags = BusInfo::kDefaultActive};
  CopyText(info->name, bus->name);
  return kResultOk;
}

Result SingleComponentEffect::activateBus(EMediaType type, EBusDirection direction, int32_t index,
                                          uint8_t state) {
  Bus* bus = FindBus(type, direction, index);
  if (!bus) return kInvalidArgument;
  bus->active = state != 0;
  return kResultOk;
}

Result SingleComponentEffect::getBusArrangement(EBusDirection direction, int32_t index,
                                                SpeakerArrangement* arrangement) {
  const Bus* bus = FindBus(EMediaType::Audio, direction, index);
  if (!bus || !arrangement) return kInvalidArgument;
  *arrangement = bus->arrangement;
  return kResultOk;
}

bool SingleComponentEffect::IsOrDerivesFrom(std::string_view name) const {
  return name == SingleComponentEffect::ClassName() || EditController::IsOrDerivesFrom(name);
}

Bus SingleComponentEffect::MakeAudioBus(EBusDirection direction, std::string name,
                                        SpeakerArrangement arrangement) {
  return {EMediaType::Audio, direction, std::move(name), CountSpeakers(arrangement), arrangement};
}

// May move the list's storage, so a pointer from FindBus must not be kept across this call.
void SingleComponentEffect::AddBus(Bus bus) { buses_.push_back(std::move(bus)); }

Bus* SingleComponentEffect::FindBus(EMediaType type, EBusDirection direction, int32_t index) {
  int32_t position = 0;
  for (Bus& bus : buses_) {
    // The && chain raises `position` only at a matching bus: with an audio input followed by an
    // audio output, output 0 is the second element. A negative index matches nothing.
    if (bus.mediaType == type && bus.direction == direction && position++ == index) return &bus;
  }
  return nullptr;
}

}  // namespace vst3
