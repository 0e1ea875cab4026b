/*
 * Copies, lowercases, formats and classifies text without allocating, except for FourCharText,
 * which returns a string.
 */
#include "framework/Text.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

void CopyText(std::span<char> out, const char* text) {
  if (out.empty()) return;
  // One byte stays free for the terminator: a span of 4 takes at most 3 characters.
  const size_t length = text ? strnlen(text, out.size() - 1) : 0;
  // memmove allows `text` to overlap `out`.
  if (length > 0) std::memmove(out.data(), text, length);
  out[length] = '\0';
}

void LowercaseCopy(std::span<char> out, const char* text) {
  CopyText(out, text);
  for (char& character : out) {
    if (character == '\0') break;
    // tolower is undefined for most negative values, which a plain char can hold.
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
}

void FormatText(std::span<char> out, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(out.data(), out.size(), format, arguments);
  va_end(arguments);
}

bool IsBlankChar(int character) {
  // Higher bits are dropped, so 0x120 counts as a blank.
  const auto low = static_cast<char>(character);
  return low == '\t' || low == '\n' || low == '\r' || low == ' ';
}

std::string FourCharText(int32_t code) {
  return {static_cast<char>(code >> 24), static_cast<char>(code >> 16),
          static_cast<char>(code >> 8), static_cast<char>(code)};
}
