#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vst3 {

/// The size, terminator included, of every UTF-16 text that a slot is given to fill.
inline constexpr size_t kStringSize = 128;
using String128 = std::array<char16_t, kStringSize>;

/// Fills a record's text field: one unit per character, cut to fit, padded with zeros.
template <class Unit, size_t Size>
void CopyText(std::array<Unit, Size>& field, std::string_view text) {
  field = {};
  std::transform(text.begin(), text.begin() + std::min(text.size(), Size - 1), field.begin(),
                 [](unsigned char character) { return static_cast<Unit>(character); });
}

/// Fills the `kStringSize` units that a slot was handed.
inline void CopyText(char16_t* out, std::string_view text) {
  String128 wide;
  CopyText(wide, text);
  std::copy_n(wide.begin(), std::min(text.size() + 1, kStringSize), out);
}

/// The low byte of each unit, for at most `kStringSize` - 1 units.
inline std::string Narrow(const char16_t* text) {
  std::string narrow;
  for (; narrow.size() < kStringSize - 1 && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

}  // namespace vst3
