#pragma once

#include <span>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

enum class ESeekMode : int32_t { FromStart, FromCurrent, FromEnd };

/// The host's byte stream, in which state is saved.
struct IBStream : Extends<FUnknown> {
  static constexpr Id kId = ParseId("A26EBFC3993052479B6BF9901EE33E9B");

  /// May answer ok having read fewer bytes than asked: only the count tells.
  virtual Result read(void* buffer, int32_t numBytes, int32_t* numBytesRead) = 0;
  virtual Result write(const void* buffer, int32_t numBytes, int32_t* numBytesWritten) = 0;
  virtual Result seek(int64_t position, ESeekMode mode, int64_t* result) = 0;
  virtual Result tell(int64_t* position) = 0;
};

/// Reads until `out` is full or the stream has no more, and answers the number of bytes read.
size_t ReadFully(IBStream& stream, std::span<uint8_t> out);

/// False unless the stream took every byte.
bool WriteFully(IBStream& stream, std::span<const uint8_t> bytes);

}  // namespace vst3
