#pragma once

#include <cstdint>
#include <span>

#include "framework/Text.h"

/// The three numbers of a version word, which packs them as major << 16 | minor << 8 | patch.
struct IVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
};

constexpr int MakeVersionWord(IVersion version) {
  return version.major << 16 | version.minor << 8 | version.patch;
}

constexpr IVersion SplitVersionWord(int word) {
  return {static_cast<int>(static_cast<uint32_t>(word) >> 16), word >> 8 & 0xFF, word & 0xFF};
}

/// 3.3.0 gives 30300.
constexpr int VersionWordToDecimal(int word) {
  const IVersion version = SplitVersionWord(word);
  return version.major * 10000 + version.minor * 100 + version.patch;
}

/// As in "v3.3.0".
inline void FormatVersionWord(int word, std::span<char> out) {
  const IVersion version = SplitVersionWord(word);
  FormatText(out, "v%d.%d.%d", version.major, version.minor, version.patch);
}
