#pragma once

#include <type_traits>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

/// Answers the result of `action`, or kInternalError when it throws. No exception may unwind into
/// a host: it has no way to catch ours.
template <typename Action>
Result GuardedCall(Action&& action) noexcept {
  try {
    return action();
  } catch (...) {
    return kInternalError;
  }
}

/// The same for a slot that answers no result code: `failure` is its answer when `action` throws.
template <typename Action>
std::invoke_result_t<Action&> GuardedCall(Action&& action,
                                          std::invoke_result_t<Action&> failure) noexcept {
  try {
    return action();
  } catch (...) {
    return failure;
  }
}

}  // namespace vst3
