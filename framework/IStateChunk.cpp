#include "framework/IStateChunk.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

static_assert(std::endian::native == std::endian::little,
              "values are stored as they lie in memory");
static_assert(std::numeric_limits<double>::is_iec559);

IStateChunk::IStateChunk(std::span<const uint8_t> bytes) {
  AppendBytes(bytes.data(), static_cast<int>(bytes.size()));
}

int IStateChunk::AppendBool(bool value) {
  const uint8_t byte = value ? 1 : 0;
  return AppendBytes(&byte, sizeof byte);
}

int IStateChunk::AppendBytes(const void* data, int count) {
  if (count > 0 && buffer_.ResizeFor<uint8_t>(int64_t{GetSize()} + count)) {
    std::memcpy(GetBytes().last(count).data(), data, count);
  }
  return GetSize();
}

int IStateChunk::AppendText(const char* text) {
  const auto length = static_cast<int32_t>(std::strlen(text));
  AppendInt32(length);
  return AppendBytes(text, length);
}

int IStateChunk::AppendChunk(const IStateChunk& other) {
  // `other` may be this chunk, whose storage moves as it grows.
  const int count = other.GetSize();
  if (buffer_.ResizeFor<uint8_t>(int64_t{GetSize()} + count)) {
    std::copy_n(other.GetData(), count, GetBytes().last(count).data());
  }
  return GetSize();
}

int IStateChunk::ReadBool(bool& out, int position) const {
  uint8_t byte = 0;
  position = ReadBytes(&byte, sizeof byte, position);
  if (position != kFailed) out = byte != 0;
  return position;
}

int IStateChunk::ReadBytes(void* out, int count, int position) const {
  if (!Contains(position, count)) return kFailed;
  std::copy_n(GetData() + position, count, static_cast<uint8_t*>(out));
  return position + count;
}

int IStateChunk::ReadText(ITextBuf& out, int position) const {
  int32_t length = 0;
  position = ReadInt32(length, position);
  if (position == kFailed || length < 0 || length > std::numeric_limits<int>::max() - position) {
    return kFailed;
  }
  if (length > 0 && Contains(position, length)) {
    out.Assign(reinterpret_cast<const char*>(GetData() + position), length);
  }
  return position + length;
}

int IStateChunk::ResizeZeroFilled(int size) {
  const int previousSize = GetSize();
  buffer_.Resize(size);
  if (GetSize() > previousSize) std::ranges::fill(GetBytes().subspan(previousSize), 0);
  return previousSize;
}

bool IStateChunk::Contains(int position, int count) const {
  return position >= 0 && count >= 0 && count <= GetSize() - position;
}
