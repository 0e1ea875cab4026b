#include "framework/ITextBuf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

int LengthOf(const char* text, int maxLength) {
  if (!text) return 0;
  return static_cast<int>(maxLength < 1 ? std::strlen(text) : strnlen(text, maxLength));
}

}  // namespace

ITextBuf::ITextBuf(const char* text, int maxLength) {
  if (text) Assign(text, maxLength);
}

void ITextBuf::Assign(const char* text, int maxLength) {
  Splice(0, text, LengthOf(text, maxLength), 0);
}

void ITextBuf::Append(const char* text, int maxLength) {
  InsertText(GetLength(), text, LengthOf(text, maxLength), 0);
}

void ITextBuf::InsertText(int position, const char* text, int length, int tailLength) {
  if (position < 0 || length < 0 || tailLength < 0 || tailLength > GetLength() - position) return;
  if (length == 0 && (position > 0 || tailLength > 0)) return;
  Splice(position, text, length, tailLength);
}

void ITextBuf::Printf(int maxLength, const char* format, ...) {
  if (maxLength < 0 || !buffer_.ResizeFor<char>(int64_t{maxLength} + 1)) return;
  const std::span<char> text = buffer_.As<char>();
  text[0] = '\0';

  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);

  text.back() = '\0';
  buffer_.Resize(static_cast<int64_t>(std::strlen(text.data())) + 1);
}

bool ITextBuf::Holds(const char* text) const {
  const std::span<const char> own = buffer_.As<char>();
  return !std::less()(text, own.data()) && std::less()(text, own.data() + own.size());
}

void ITextBuf::Splice(int position, const char* text, int length, int tailLength) {
  // Growing may move the storage, and moving the tail may overwrite the source.
  IGrowBuf original(IGrowBuf::kTextGranularity);
  if (Holds(text)) {
    original = buffer_;
    if (!original.Get()) return;
    text = original.As<char>().data() + (text - Get());
  }

  if (!buffer_.ResizeFor<char>(int64_t{position} + length + tailLength + 1)) return;
  char* const gap = buffer_.As<char>().data() + position;
  std::memmove(gap + length, gap, tailLength);
  std::copy_n(text, length, gap);
  gap[length + tailLength] = '\0';
}
