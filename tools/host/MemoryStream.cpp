/*
 * The read, write and seek calls share one position over a byte vector, and none of them leaves it
 * outside 0 to the vector's size. That bound keeps the subtraction in read from wrapping. A read
 * at the end copies nothing and still succeeds.
 */
#include "tools/host/MemoryStream.h"

#include <algorithm>

vst3::Result MemoryStream::read(void* buffer, int32_t numBytes, int32_t* numBytesRead) {
  if (numBytes < 0) return vst3::kInvalidArgument;
  const size_t count = std::min<size_t>(numBytes, bytes_.size() - position_);
  std::copy_n(bytes_.data() + position_, count, static_cast<uint8_t*>(buffer));
  position_ += count;
  if (numBytesRead) *numBytesRead = static_cast<int32_t>(count);
  return vst3::kResultOk;
}

vst3::Result MemoryStream::write(const void* buffer, int32_t numBytes, int32_t* numBytesWritten) {
  if (numBytes < 0) return vst3::kInvalidArgument;
  // Overwrites in place and grows only past the end: with 10 bytes held and the position at 8,
  // writing 4 makes 12.
  bytes_.resize(std::max(bytes_.size(), position_ + numBytes));
  std::copy_n(static_cast<const uint8_t*>(buffer), numBytes, bytes_.data() + position_);
  position_ += numBytes;
  if (numBytesWritten) *numBytesWritten = numBytes;
  return vst3::kResultOk;
}

vst3::Result MemoryStream::seek(int64_t position, vst3::ESeekMode mode, int64_t* result) {
  const auto size = static_cast<int64_t>(bytes_.size());
  if (mode == vst3::ESeekMode::FromCurrent) position += static_cast<int64_t>(position_);
  if (mode == vst3::ESeekMode::FromEnd) position += size;
  // The size itself is allowed, since that is where appending starts.
  if (position < 0 || position > size) return vst3::kInvalidArgument;
  position_ = static_cast<size_t>(position);
  if (result) *result = position;
  return vst3::kResultOk;
}

vst3::Result MemoryStream::tell(int64_t* position) {
  return seek(0, vst3::ESeekMode::FromCurrent, position);
}
