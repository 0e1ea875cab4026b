#pragma once

#include <cstdint>
#include <cstdio>  // Defines __MINGW_PRINTF_FORMAT.
#include <span>
#include <string>

/// Has the compiler check a printf-style function's arguments against its format.
#ifdef __MINGW_PRINTF_FORMAT
#define ZINTRA_PRINTF(formatIndex, firstArgument) \
  __attribute__((format(__MINGW_PRINTF_FORMAT, formatIndex, firstArgument)))
#else
#define ZINTRA_PRINTF(formatIndex, firstArgument) \
  __attribute__((format(printf, formatIndex, firstArgument)))
#endif

// Text written to a span is cut to fit and always terminated.

/// A null text is empty.
void CopyText(std::span<char> out, const char* text);
void LowercaseCopy(std::span<char> out, const char* text);
ZINTRA_PRINTF(2, 3) void FormatText(std::span<char> out, const char* format, ...);

/// Tab, line feed, carriage return or blank, judged on the low eight bits.
bool IsBlankChar(int character);

/// A four-character code, with its first character in the most significant byte.
constexpr int32_t FourCharCode(const char (&code)[5]) {
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word = word << 8 | static_cast<uint8_t>(code[i]);
  return static_cast<int32_t>(word);
}

/// The four characters of such a code.
std::string FourCharText(int32_t code);
