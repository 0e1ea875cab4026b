#pragma once

#include <span>

#include "framework/IPtrList.h"
#include "framework/IStateChunk.h"

/// One preset slot.
struct IPresetEntry {
  /// With the terminator. Longer names are cut.
  static constexpr int kNameSize = 256;

  /// False until the slot holds a state.
  bool initialised = false;
  char name[kNameSize] = "empty";
  IStateChunk state;
};

/// A parameter's real value, as a preset is made from it.
struct INamedValue {
  int index;
  double value;
};

/// The first slot that is not initialised, or null.
IPresetEntry* FindUnusedPreset(const IPtrList<IPresetEntry>& presets);

/// Writes "user preset N", numbered after those that the list already has.
void NameNewUserPreset(const IPtrList<IPresetEntry>& presets, std::span<char> out);
