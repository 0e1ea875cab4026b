#pragma once

#include <cstdint>

#include "dsp/SortedEventQueue.h"

namespace tkDSP {

/// A request to move a building block to a point of its cycle, at a sample offset in the block.
struct SyncEvent {
  int32_t offset = 0;
  double phase = 0.0;
};

using SyncEventQueue = SortedEventQueue<SyncEvent, 256>;

/// The root of the building blocks that can be given sample-accurate events.
class SyncableObject {
 public:
  virtual ~SyncableObject() = default;

 private:
  // Every block carries one, though nothing fills or reads it.
  SyncEventQueue syncEvents_;
};

}  // namespace tkDSP
