#pragma once

#include <cstdint>

using AAXResult = int32_t;

constexpr AAXResult kAAXSuccess = 0;
constexpr AAXResult kAAXUnknownParameter = -20001;
constexpr AAXResult kAAXUnreadableText = -20002;
constexpr AAXResult kAAXNullObject = -20004;
constexpr AAXResult kAAXBadChunkIndex = -20006;
constexpr AAXResult kAAXBadChunk = -20007;
/// The two answers of the entry points that are not errors of a single object.
constexpr AAXResult kAAXNo = 1;
constexpr AAXResult kAAXUnexpected = static_cast<AAXResult>(0x8000FFFF);

/// Answers the result of `action`. No exception may unwind into the host.
template <typename Action>
AAXResult GuardedAAXCall(Action action) noexcept {
  try {
    return action();
  } catch (...) {
    return kAAXUnexpected;
  }
}
