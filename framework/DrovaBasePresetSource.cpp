/*
 * Turns an instance's settings into the text of a C++ call that makes a preset. One route pairs
 * the live parameter values with the caller's symbols, the other encodes the current preset's
 * stored bytes as Base64. Both hand the finished text to SaveText, which replaces the target file
 * as a whole.
 */
#include <string>

#include "framework/Base64.h"
#include "framework/DrovaBase.h"
#include "framework/Files.h"

namespace {

std::string SourceTextOf(const IParameter& parameter) {
  if (parameter.GetKind() == EParamKind::Bool) {
    return parameter.GetValue() >= 0.5 ? "true" : "false";
  }
  // A double gets six decimals.
  return parameter.IsStepped() ? std::to_string(parameter.GetInt())
                               : std::to_string(parameter.GetValue());
}

void SaveText(const char* path, const std::string& text) {
  ReplaceFileBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

}  // namespace

void DrovaBase::WritePresetParamSource(const char* path,
                                       std::span<const char* const> paramSymbols) const {
  // Symbols are matched by index, so too few of them write no file and surplus ones are ignored.
  if (std::ssize(paramSymbols) < GetParameterCount()) return;
  std::string text = "  MakePresetFromNamedParams(\"name\", " + std::to_string(GetParameterCount());
  for (int i = 0; i < GetParameterCount(); ++i) {
    text += std::string(",\n    ") + paramSymbols[i] + ", " + SourceTextOf(*ParameterAt(i));
  }
  SaveText(path, text + ");\n");
}

void DrovaBase::WritePresetBlobSource(const char* path) const {
  IStateChunk state;
  {
    // The state is copied under the lock, so that encoding and disk access run without holding it.
    const IMutexGuard guard(lock_);
    if (const IPresetEntry* const preset = PresetAt(currentPreset_)) state = preset->state;
  }
  SaveText(path, "MakePresetFromBlob(\"name\", \"" + EncodeBase64Text(state.GetBytes()) + "\", " +
                     std::to_string(state.GetSize()) + ");\n");
}
