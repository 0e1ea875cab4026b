#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace tkDSP {

/// Events in the order of their `offset`; those with equal offsets in the order they were added.
/// It allocates, in multiples of `kStep` entries, only when it is resized or overflows.
template <typename Event, int32_t kStep>
class SortedEventQueue {
 public:
  explicit SortedEventQueue(int32_t capacity = 512) { Resize(capacity); }

  /// The event is dropped if there is no memory for it.
  void Add(const Event& event) {
    if (count_ >= capacity_ && !MakeRoom()) return;
    int32_t place = count_++;
    for (; place > readPosition_ && items_[place - 1].offset > event.offset; --place) {
      items_[place] = items_[place - 1];
    }
    items_[place] = event;
  }

  /// Makes room for an event on every frame of a block, keeps the waiting events and answers the
  /// capacity.
  int32_t Resize(int32_t blockSize) {
    DropConsumed();
    granularity_ = RoundUp(blockSize);
    Reallocate(std::max(granularity_, RoundUp(count_)));
    return capacity_;
  }

  int32_t GetCapacity() const { return capacity_; }
  bool IsEmpty() const { return readPosition_ == count_; }
  /// The earliest event of a queue that is not empty.
  const Event& Peek() const { return items_[readPosition_]; }
  void Remove() { ++readPosition_; }

 private:
  static int32_t RoundUp(int32_t count) {
    return (std::clamp(count, 0, INT32_MAX - kStep) + kStep - 1) / kStep * kStep;
  }

  bool MakeRoom() {
    if (readPosition_ > 0) {
      DropConsumed();
    } else if (granularity_ > 0) {
      Reallocate((capacity_ / granularity_ + 1) * granularity_);
    }
    return count_ < capacity_;
  }

  void DropConsumed() {
    if (readPosition_ == 0) return;
    std::copy(items_.get() + readPosition_, items_.get() + count_, items_.get());
    count_ -= readPosition_;
    readPosition_ = 0;
  }

  void Reallocate(int32_t capacity) {
    if (capacity == capacity_) return;
    std::unique_ptr<Event[]> items(new (std::nothrow) Event[capacity]);
    if (!items) return;
    std::copy_n(items_.get(), count_, items.get());
    items_ = std::move(items);
    capacity_ = capacity;
  }

  std::unique_ptr<Event[]> items_;
  int32_t capacity_ = 0;
  int32_t granularity_ = 0;
  int32_t readPosition_ = 0;
  int32_t count_ = 0;
};

}  // namespace tkDSP
