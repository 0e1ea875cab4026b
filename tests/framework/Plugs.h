/*
 * Supplies the plug-in, the editor and the chunk helpers that the framework tests share. The
 * plug-in and the editor keep lists of what they were told, which a test reads after acting on the
 * plug-in. Their lists grow until the test clears them, so an expectation covers everything since
 * construction or the last clear.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/Text.h"
#include "tests/support/TestBinding.h"

/// Three parameters, four preset slots and the product's channel configurations.
constexpr IProductConfig kSmallConfig = {.parameterCount = 3,
                                         .channelIO = "1-1 1-2 2-2",
                                         .presetCount = 4,
                                         .effectName = "Small",
                                         .versionWord = 0x30300,
                                         .uniqueID = FourCharCode("Qvmx")};

/// A plug-in that notes the parameter changes it is told of.
class SmallPlug : public TestBinding {
 public:
  // The starting values 1, 4 and 440 are 1, 0.25 and 0.5 on the normalized scale; for the last,
  // the square root of 400 / 1600 is taken because of shape 2. These fractions are exact in
  // binary, so tests can compare them without a tolerance.
  explicit SmallPlug(const IProductConfig& config = kSmallConfig) : TestBinding(config) {
    ParameterAt(0)->SetupDouble("Level", 1, 0, 1, 0.01);
    ParameterAt(1)->SetupInt("Count", 4, 2, 10);
    ParameterAt(2)->SetupDouble("Pitch", 440, 40, 1640, 0.1, "Hz", "", 2);
  }

  void HandleParameterChange(int index) override {
    changed.push_back(index);
    // Sized on first use; a parameter that has not been reported yet reads as 0.
    heard.resize(GetParameterCount());
    heard[index] = ParameterAt(index)->GetValue();
  }

  std::vector<double> Values() const {
    std::vector<double> values;
    values.reserve(GetParameterCount());
    for (int i = 0; i < GetParameterCount(); ++i) values.push_back(ParameterAt(i)->GetValue());
    return values;
  }

  std::vector<std::string> PresetNames() const {
    std::vector<std::string> names;
    names.reserve(GetPresetCount());
    for (int i = 0; i < GetPresetCount(); ++i) names.push_back(PresetNameAt(i));
    return names;
  }

  // Indices in the order of the calls, repeats included.
  std::vector<int> changed;
  /// Each parameter's value when its change was last handled.
  std::vector<double> heard;
};

/// An editor without controls, whose file dialog answers `path`.
struct FakeEditor : IEditorLink {
  // The plug-in takes ownership, so the returned reference is valid as long as it keeps this
  // editor. The cast relies on the plug-in holding the editor just handed over.
  static FakeEditor& BindTo(DrovaBase& plug) {
    plug.BindGraphics(std::make_unique<FakeEditor>());
    return static_cast<FakeEditor&>(*plug.GetEditor());
  }

  // The two scales go to separate lists, which lets a test tell the values sent on binding from
  // those of a refresh. The index is dropped, so the order of the pushes stands in for it.
  void PushParameterToControls(int /*index*/, double value, bool isNormalized) override {
    (isNormalized ? normalizedValues : realValues).push_back(value);
  }
  void CreateBackBuffer() override { hasBackBuffer = true; }
  void AskForFileName(ITextBuf& name, EFileAction action, ITextBuf& folder,
                      const char* extensions) override {
    // Noted before the answers overwrite the name and folder the plug-in proposed.
    questions.push_back(std::string(action == EFileAction::Save ? "save " : "open ") +
                        folder.Get() + name.Get() + "." + extensions);
    name.Assign(path.c_str());
    folder.Assign("last/");
  }
  void ShowError(const char* text) override { errors.emplace_back(text); }

  std::string path;
  bool hasBackBuffer = false;
  std::vector<double> normalizedValues, realValues;
  std::vector<std::string> questions, errors;
};

// Fewer values than there are parameters make a state that is too short, which some tests want.
inline IStateChunk ChunkOf(std::initializer_list<double> values) {
  IStateChunk chunk;
  for (const double value : values) chunk.AppendDouble(value);
  return chunk;
}

/// The bytes of a chunk, to compare with a literal such as "\0\1"s.
inline std::string BytesOf(const IStateChunk& chunk) {
  return {chunk.GetBytes().begin(), chunk.GetBytes().end()};
}

inline IStateChunk ChunkOfBytes(const std::string& bytes) {
  // The length comes from the string, so zero bytes inside it are kept.
  return IStateChunk({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}
