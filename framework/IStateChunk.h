#pragma once

#include <cstdint>
#include <span>

#include "framework/IGrowBuf.h"
#include "framework/ITextBuf.h"

/// Saved state as bytes: little-endian, without tags or alignment.
///
/// An append answers the chunk's new size. A read takes a position and answers the next one, or
/// kFailed with its output untouched; reading at kFailed fails, so a run of reads needs one check.
class IStateChunk {
 public:
  static constexpr int kFailed = -1;

  IStateChunk() = default;
  explicit IStateChunk(std::span<const uint8_t> bytes);

  int AppendInt32(int32_t value) { return AppendBytes(&value, sizeof value); }
  int AppendDouble(double value) { return AppendBytes(&value, sizeof value); }
  int AppendBool(bool value);
  /// `data` lies outside this chunk.
  int AppendBytes(const void* data, int count);
  /// An int32 length, then the characters without a terminator.
  int AppendText(const char* text);
  int AppendChunk(const IStateChunk& other);

  int ReadInt32(int32_t& out, int position) const { return ReadBytes(&out, sizeof out, position); }
  int ReadDouble(double& out, int position) const { return ReadBytes(&out, sizeof out, position); }
  int ReadBool(bool& out, int position) const;
  int ReadBytes(void* out, int count, int position) const;
  /// An empty text leaves `out` as it was. So does one that runs past the end, which makes the next
  /// read fail.
  int ReadText(ITextBuf& out, int position) const;

  int GetSize() const { return buffer_.GetSize(); }
  /// Null when empty.
  const uint8_t* GetData() const { return GetBytes().data(); }
  std::span<uint8_t> GetBytes() { return buffer_.As<uint8_t>(); }
  std::span<const uint8_t> GetBytes() const { return buffer_.As<uint8_t>(); }

  /// Keeps the memory.
  void Clear() { buffer_.Resize(0); }
  /// Answers the previous size.
  int ResizeZeroFilled(int size);

 private:
  bool Contains(int position, int count) const;

  IGrowBuf buffer_;
};
