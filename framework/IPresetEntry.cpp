#include "framework/IPresetEntry.h"

#include <algorithm>
#include <cstring>

#include "framework/Text.h"

IPresetEntry* FindUnusedPreset(const IPtrList<IPresetEntry>& presets) {
  for (IPresetEntry* preset : presets) {
    if (!preset->initialised) return preset;
  }
  return nullptr;
}

void NameNewUserPreset(const IPtrList<IPresetEntry>& presets, std::span<char> out) {
  static constexpr char kStem[] = "user preset";
  const auto taken = std::ranges::count_if(
      presets, [](const IPresetEntry* preset) { return std::strstr(preset->name, kStem); });
  FormatText(out, "%s %d", kStem, static_cast<int>(taken) + 1);
}
