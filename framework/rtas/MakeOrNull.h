#pragma once

#include <memory>
#include <new>
#include <utility>

/// For the factories, which report a lack of memory by answering null.
template <typename T, typename... Arguments>
std::unique_ptr<T> MakeOrNull(Arguments&&... arguments) {
  try {
    return std::make_unique<T>(std::forward<Arguments>(arguments)...);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
