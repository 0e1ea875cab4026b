/*
 * Stores events by value and hands them to a plug-in by index through the VST3 interface.
 */
#pragma once

#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IEventList.h"

/// The events that a host sends with one block.
class EventList : public vst3::Implements<vst3::FObject, vst3::IEventList> {
 public:
  void Clear() { events_.clear(); }

  int32_t getEventCount() override { return static_cast<int32_t>(events_.size()); }
  vst3::Result getEvent(int32_t index, vst3::Event* event) override {
    if (index < 0 || index >= getEventCount()) return vst3::kResultFalse;
    *event = events_[index];
    return vst3::kResultOk;
  }
  vst3::Result addEvent(const vst3::Event* event) override {
    // Nothing sorts by sample offset, so events have to be added in the order they should be read.
    events_.push_back(*event);
    return vst3::kResultOk;
  }

 private:
  std::vector<vst3::Event> events_;
};
