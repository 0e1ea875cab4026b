/*
 * Fills, recalls and serialises the bank of presets, each a name, a state and a flag that says
 * whether the slot is in use. The Make methods claim an unused slot and put bytes in it, while
 * StoreState captures the live parameters. Recalling goes the other way, from a slot's state into
 * the parameters and then to the editor's controls. Public steps nest while holding lock_, for
 * example RecallPresetByName around RecallPreset, so the same thread must be able to take that
 * lock again.
 */
#include <cstring>
#include <vector>

#include "framework/Base64.h"
#include "framework/Diagnostics.h"
#include "framework/DrovaBase.h"
#include "framework/Text.h"

namespace {

// In a list of named values this means "keep the current value".
constexpr double kNotNamed = 9.999e-8;

}  // namespace

// Answers null when the bank has no unused slot. The callers here hold lock_ until they have
// filled the slot, because it already counts as initialised while its state is still empty.
IPresetEntry* DrovaBase::ClaimPreset(const char* name) {
  IPresetEntry* const preset = FindUnusedPreset(presets_);
  if (!preset) return nullptr;
  preset->initialised = true;
  CopyText(preset->name, name);
  preset->state.Clear();
  return preset;
}

bool DrovaBase::StoreState(IPresetEntry& preset) {
  preset.state.Clear();
  return WriteStateChunk(preset.state);
}

void DrovaBase::FillPresetsFromState(const char* name, int count) {
  const IMutexGuard guard(lock_);
  // Once the bank is full, the remaining rounds change nothing.
  for (int i = 0; i < count; ++i) {
    if (IPresetEntry* const preset = ClaimPreset(name ? name : "Empty")) StoreState(*preset);
  }
}

void DrovaBase::MakePresetFromValues(const char* name, std::span<const double> values) {
  IStateChunk state;
  for (const double value : values) state.AppendDouble(value);
  MakePresetFromBytes(name, state);
}

IPresetEntry* DrovaBase::MakePresetFromNamedParams(const char* name,
                                                   std::span<const INamedValue> values) {
  const IMutexGuard guard(lock_);
  IPresetEntry* const preset = ClaimPreset(name);
  if (!preset) return nullptr;

  // The state must hold one double per parameter in index order, the layout that UnserializeParams
  // reads. A parameter named twice gets the later value, and an index outside the parameter range
  // is ignored.
  for (int i = 0; i < GetParameterCount(); ++i) {
    double value = kNotNamed;
    for (const INamedValue& named : values) {
      if (named.index == i) value = named.value;
    }
    preset->state.AppendDouble(value == kNotNamed ? ParameterAt(i)->GetValue() : value);
  }
  return preset;
}

IPresetEntry* DrovaBase::MakePresetFromPairs(const char* name, int count,
                                             std::initializer_list<double> pairs) {
  std::vector<INamedValue> values;
  // Stops at whichever ends first, the count or the complete pairs. A count of 3 with {0, 0.5, 2,
  // 1.0} gives two named values, and a lone last number is dropped.
  for (const double* pair = pairs.begin(); count > 0 && pairs.end() - pair >= 2;
       pair += 2, --count) {
    values.push_back({static_cast<int>(pair[0]), pair[1]});
  }
  return MakePresetFromNamedParams(name, values);
}

void DrovaBase::MakePresetFromBytes(const char* name, const IStateChunk& state) {
  const IMutexGuard guard(lock_);
  if (IPresetEntry* const preset = ClaimPreset(name)) preset->state.AppendChunk(state);
}

void DrovaBase::MakePresetFromBlob(const char* name, const char* base64Text, int size) {
  IStateChunk state;
  // The decoder writes into the bytes the chunk already has, so the chunk needs its full size
  // first.
  state.ResizeZeroFilled(size);
  DecodeBase64Text(base64Text, state.GetBytes());
  MakePresetFromBytes(name, state);
}

void DrovaBase::DropUnusedPresets() {
  const IMutexGuard guard(lock_);
  // Runs from the end, so that a deletion does not shift the slots still to be visited.
  for (int i = GetPresetCount() - 1; i >= 0; --i) {
    if (!presets_.Get(i)->initialised) presets_.DeleteAt(i);
  }
}

std::string DrovaBase::PresetNameAt(int index) const {
  const IMutexGuard guard(lock_);
  const IPresetEntry* const preset = presets_.Get(index);
  return preset ? preset->name : "";
}

bool DrovaBase::RecallPreset(int index) {
  const IMutexGuard guard(lock_);
  IPresetEntry* const preset = presets_.Get(index);
  if (!preset) return false;

  // A used slot overwrites the parameters, and an end position of 0 or less counts as failure. An
  // unused slot works the other way: it becomes a user preset that captures the parameters as they
  // are.
  if (preset->initialised) {
    if (ReadStateChunk(preset->state, 0) <= 0) return false;
  } else {
    preset->initialised = true;
    NameNewUserPreset(presets_, preset->name);
    if (!StoreState(*preset)) return false;
  }
  // Reached only after success, so a failed recall leaves the current index unchanged.
  currentPreset_ = index;
  HandlePresetRecalled();
  RefreshParameterControls();
  return true;
}

bool DrovaBase::RecallPresetByName(const char* name) {
  if (!name || !*name) return false;
  const IMutexGuard guard(lock_);
  for (int i = 0; i < GetPresetCount(); ++i) {
    // Of several presets with the same name, the one with the lowest index is recalled.
    if (std::strcmp(presets_.Get(i)->name, name) == 0) return RecallPreset(i);
  }
  return false;
}

void DrovaBase::ModifyCurrentPreset(const char* name) {
  const IMutexGuard guard(lock_);
  const int index = currentPreset_;
  IPresetEntry* const preset = presets_.Get(index);
  if (!preset) return;

  TraceCall("DrovaBase::ModifyCurrentPreset", __LINE__, "%d %s", index, preset->name);
  StoreState(*preset);
  if (name && *name) CopyText(preset->name, name);
}

bool DrovaBase::SerializePresets(IStateChunk& chunk) {
  const IMutexGuard guard(lock_);
  for (int i = 0; i < GetPresetCount(); ++i) {
    const IPresetEntry& preset = *presets_.Get(i);
    TraceCall("DrovaBase::SerializePresets", __LINE__, "%d %s", i, preset.name);
    chunk.AppendText(preset.name);
    // Both appends answer a position in the chunk, so their difference is the number of state
    // bytes that went in. Anything but the state's own size means the append failed.
    const int stateStart = chunk.AppendBool(preset.initialised);
    if (!preset.initialised) continue;
    if (chunk.AppendChunk(preset.state) - stateStart != preset.state.GetSize()) return false;
  }
  return true;
}

int DrovaBase::UnserializePresets(const IStateChunk& chunk, int position) {
  const IMutexGuard guard(lock_);
  // The bank carries no slot count, so this instance's own number of presets decides how many are
  // read.
  for (int i = 0; i < GetPresetCount() && position >= 0; ++i) {
    IPresetEntry& preset = *presets_.Get(i);
    ITextBuf name;
    bool initialised = false;
    position = chunk.ReadBool(initialised, chunk.ReadText(name, position));
    // Leaves before the slot is touched, so an unreadable name or flag does not alter it.
    if (position < 0) break;

    CopyText(preset.name, name.Get());
    TraceCall("DrovaBase::UnserializePresets", __LINE__, "%d %s", i, preset.name);
    if (initialised) {
      // The bank does not say how long a state is, so the instance has to read it. The slot then
      // holds the values as the instance accepted them.
      position = ReadStateChunk(chunk, position);
      if (position < 0) break;
      StoreState(preset);
    }
    preset.initialised = initialised;
  }
  // Reading the states above ran each one through the live parameters. This recall puts the
  // current preset's values back, also after the loop broke off early.
  RecallPreset(currentPreset_);
  return position;
}
