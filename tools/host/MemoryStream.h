#pragma once

#include <utility>
#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IBStream.h"

/// The stream in which a host keeps a plug-in's state. Like those of real hosts, it answers ok to a
/// read that ends early.
class MemoryStream : public vst3::Implements<vst3::FObject, vst3::IBStream> {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes = {}) : bytes_(std::move(bytes)) {}

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  vst3::Result read(void* buffer, int32_t numBytes, int32_t* numBytesRead) override;
  vst3::Result write(const void* buffer, int32_t numBytes, int32_t* numBytesWritten) override;
  vst3::Result seek(int64_t position, vst3::ESeekMode mode, int64_t* result) override;
  vst3::Result tell(int64_t* position) override;

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};
