#pragma once

#include <algorithm>
#include <memory>
#include <span>

#include "framework/IGrowBuf.h"

/// A list that owns its elements, which keep their addresses while it changes. An index outside
/// the list never faults.
template <typename T>
class IPtrList {
 public:
  using Deleter = void (*)(T*);

  IPtrList() = default;
  IPtrList(const IPtrList&) = delete;
  IPtrList& operator=(const IPtrList&) = delete;
  ~IPtrList() { DeleteAll(); }

  int GetSize() const { return static_cast<int>(Elements().size()); }
  /// Null outside the list.
  T* Get(int index) const { return index >= 0 && index < GetSize() ? Elements()[index] : nullptr; }

  /// Answers the stored element, or null when the list could not grow.
  T* Add(std::unique_ptr<T> element) { return InsertAt(GetSize(), std::move(element)); }

  /// As Add; `index` is clamped to the list.
  T* InsertAt(int index, std::unique_ptr<T> element) {
    const int count = GetSize();
    if (!buffer_.ResizeFor<T*>(count + 1)) return nullptr;
    const std::span<T*> elements = buffer_.As<T*>();
    const auto place = elements.begin() + std::clamp(index, 0, count);
    std::shift_right(place, elements.end(), 1);
    return *place = element.release();
  }

  /// Without `deleteElement` the caller takes the element over.
  void DeleteAt(int index, bool deleteElement = true, Deleter deleter = nullptr) {
    if (index < 0 || index >= GetSize()) return;
    const std::span<T*> elements = buffer_.As<T*>();
    T* const element = elements[index];
    std::shift_left(elements.begin() + index, elements.end(), 1);
    buffer_.ResizeFor<T*>(GetSize() - 1);

    if (!deleteElement || !element) return;
    if (deleter) {
      deleter(element);
    } else {
      delete element;
    }
  }

  /// Last element first.
  void DeleteAll(bool deleteElements = true, Deleter deleter = nullptr) {
    while (GetSize() > 0) DeleteAt(GetSize() - 1, deleteElements, deleter);
  }

  auto begin() const { return Elements().begin(); }
  auto end() const { return Elements().end(); }

 private:
  std::span<T* const> Elements() const { return buffer_.As<T*>(); }

  IGrowBuf buffer_;
};
