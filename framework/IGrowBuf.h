#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

/// The growable byte buffer under every container. Its allocation runs ahead of its size, so that
/// appending takes amortised constant time. It never throws: when memory runs out it stays as it
/// was, which callers see from the size.
class IGrowBuf {
 public:
  static constexpr int kTextGranularity = 128;
  static constexpr int kDataGranularity = 4096;

  explicit IGrowBuf(int granularity = kDataGranularity) : granularity_(granularity) {}
  IGrowBuf(const IGrowBuf& other);
  IGrowBuf(IGrowBuf&& other) noexcept;
  IGrowBuf& operator=(IGrowBuf other) noexcept;
  ~IGrowBuf();

  /// Keeps the bytes that both sizes share and answers the storage, which may have moved. Memory
  /// is given back only with `allowShrink`.
  void* Resize(int64_t newSize, bool allowShrink = false);

  /// Null while the size is 0.
  void* Get() { return size_ > 0 ? storage_ : nullptr; }
  const void* Get() const { return size_ > 0 ? storage_ : nullptr; }
  int GetSize() const { return size_; }
  int GetAllocatedSize() const { return allocated_; }

  /// Resizes to `count` elements and answers whether that worked.
  template <typename T>
  bool ResizeFor(int64_t count, bool allowShrink = false) {
    const int64_t size = count * static_cast<int64_t>(sizeof(T));
    Resize(size, allowShrink);
    return size_ == size;
  }

  template <typename T>
  std::span<T> As() {
    static_assert(std::is_trivially_copyable_v<T>);
    return {static_cast<T*>(Get()), size_ / sizeof(T)};
  }
  template <typename T>
  std::span<const T> As() const {
    return {static_cast<const T*>(Get()), size_ / sizeof(T)};
  }

 private:
  int64_t AllocationFor(int64_t size) const;
  bool Reallocate(int64_t allocation);

  void* storage_ = nullptr;
  int32_t allocated_ = 0;
  int32_t granularity_;
  int32_t size_ = 0;
};
