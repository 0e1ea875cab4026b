/*
 * Manages one malloc block whose allocated size runs ahead of its used size. Resize decides
 * whether the block has to change, AllocationFor picks the new length and Reallocate swaps the
 * storage. The size is updated only after the storage has changed, so a failure leaves contents
 * and size as they were.
 */
#include "framework/IGrowBuf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace {

constexpr int64_t kPageSize = 4096;
constexpr int64_t kMaxHeadroom = 4 << 20;
// Left free in the last page for the allocator's own records.
constexpr int64_t kAllocatorOverhead = 96;
// Sizes are stored as 32-bit integers, which sets this limit.
constexpr int64_t kMaxAllocation = std::numeric_limits<int32_t>::max();

int64_t WholePages(int64_t bytes) { return bytes - bytes % kPageSize; }

}  // namespace

IGrowBuf::IGrowBuf(const IGrowBuf& other) : granularity_(other.granularity_) {
  // If memory runs out, Resize answers null and the copy stays empty.
  if (Resize(other.size_)) std::memcpy(storage_, other.storage_, size_);
}

IGrowBuf::IGrowBuf(IGrowBuf&& other) noexcept
    : storage_(std::exchange(other.storage_, nullptr)),
      allocated_(std::exchange(other.allocated_, 0)),
      granularity_(other.granularity_),
      size_(std::exchange(other.size_, 0)) {}

// The argument is already a copy or a moved value, so swapping is enough. Its destructor frees the
// old storage, and self-assignment works too.
IGrowBuf& IGrowBuf::operator=(IGrowBuf other) noexcept {
  std::swap(storage_, other.storage_);
  std::swap(allocated_, other.allocated_);
  std::swap(granularity_, other.granularity_);
  std::swap(size_, other.size_);
  return *this;
}

IGrowBuf::~IGrowBuf() { std::free(storage_); }

void* IGrowBuf::Resize(int64_t newSize, bool allowShrink) {
  newSize = std::max<int64_t>(newSize, 0);
  if (newSize == size_ || newSize > kMaxAllocation) return Get();

  // Memory goes back only once the size falls well below the allocation, so that a size that
  // swings near it does not reallocate each time.
  const int shrinkBelow = std::max(std::min(allocated_ - 4 * granularity_, allocated_ / 2), 1);
  // With 4096 granularity, an allocation of 40000 shrinks below 20000. One of 10000 has a
  // threshold of 1, so only size 0 gives it back.
  const bool shrinks = allowShrink && newSize < size_ && newSize < shrinkBelow;
  if ((newSize > allocated_ || shrinks) && !Reallocate(AllocationFor(newSize))) return Get();

  size_ = static_cast<int32_t>(newSize);
  return Get();
}

int64_t IGrowBuf::AllocationFor(int64_t size) const {
  if (size == 0) return 0;
  const int64_t headroom = std::max<int64_t>(size / 2, granularity_);
  if (granularity_ < kPageSize) return size + headroom;

  // At least one whole page is added, so rounding down below cannot cut into the size. For 10000
  // bytes the headroom of 5000 becomes 4096, the sum 14192 rounds to 12288, and 12192 are
  // allocated.
  const int64_t pagesAhead = std::clamp(WholePages(headroom), kPageSize, kMaxHeadroom);
  return WholePages(size + kAllocatorOverhead + pagesAhead) - kAllocatorOverhead;
}

bool IGrowBuf::Reallocate(int64_t allocation) {
  if (allocation > kMaxAllocation) return false;
  const auto bytes = static_cast<size_t>(allocation);
  void* storage = nullptr;
  if (bytes == 0) {
    std::free(storage_);
  } else if (storage = std::realloc(storage_, bytes); !storage) {
    // A failed realloc leaves the old block intact, so a fresh block is tried and the bytes
    // copied. size_ is still the old size here, hence the limit to the new length.
    storage = std::malloc(bytes);
    if (!storage) return false;
    if (storage_) std::memcpy(storage, storage_, std::min<size_t>(size_, bytes));
    std::free(storage_);
  }
  storage_ = storage;
  allocated_ = static_cast<int32_t>(allocation);
  return true;
}
