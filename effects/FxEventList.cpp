/*
 * Holds the pending events between the read position and the count, sorted by index. Taking one
 * just advances the read position; the room before it is reclaimed when an insertion finds the
 * list full.
 */
#include "effects/FxEventList.h"

#include <algorithm>
#include <new>

FxEventList::FxEventList(int32_t capacity, int32_t granularity)
    : items_(std::max(capacity, 0)), granularity_(granularity) {}

void FxEventList::InsertSorted(const FxCrossingEvent& event) {
  if (count_ >= GetCapacity() && !MakeRoom()) return;
  int32_t position = count_;
  // Shifts later events up, and stops at the read position so that consumed entries stay out of
  // the order.
  for (; position > readPosition_ && event.index < items_[position - 1].index; --position) {
    items_[position] = items_[position - 1];
  }
  items_[position] = event;
  ++count_;
}

std::optional<FxCrossingEvent> FxEventList::Take() {
  if (readPosition_ == count_) return std::nullopt;
  return items_[readPosition_++];
}

void FxEventList::Clear() {
  readPosition_ = 0;
  count_ = 0;
}

bool FxEventList::MakeRoom() {
  if (readPosition_ > 0) {
    std::copy(items_.begin() + readPosition_, items_.begin() + count_, items_.begin());
    count_ -= readPosition_;
    readPosition_ = 0;
    return true;
  }
  if (granularity_ <= 0) return false;
  // A capacity of 100 with a granularity of 64 grows to (1 + 1) * 64 = 128.
  const int32_t capacity = (GetCapacity() / granularity_ + 1) * granularity_;
  try {
    // Allocates inside the try, so that the resize below needs no memory.
    items_.reserve(capacity);
  } catch (const std::bad_alloc&) {
    return false;
  }
  items_.resize(capacity);
  return true;
}
