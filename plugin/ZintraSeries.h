#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dsp/ZSEngine.h"
#include "plugin/ParameterId.h"
#include "plugin/editor/ZSEditor.h"

// The build names the binding: see cmake/Modules.cmake.
#include ZINTRA_BINDING_HEADER

/// The plug-in: it joins parameters, engine and editor, on the binding of its module.
class ZintraSeries final : public ZINTRA_BINDING {
 public:
  ZintraSeries();
  ~ZintraSeries() override;

  void PrepareProcessing() override;
  void HandleParameterChange(int paramIndex) override;
  void ProcessDoubleBlock(double** inputs, double** outputs, int frames) override;
  void HandleActivation(bool active) override;
  void HandleMidiEvent(const IMidiEvent& event) override;
  bool DescribeMidiNote(int note, std::span<char> name) override;
  bool ShowAboutBoxForHost() override;
  void HandlePresetRecalled() override;

 private:
  /// Frames per channel.
  static constexpr size_t kInitialInputCopySize = 8192;

  /// Sums of absolute sample values since the meters were last updated.
  struct LevelSums {
    double inputLeft = 0;
    double inputRight = 0;
    double outputLeft = 0;
    double outputRight = 0;
  };

  void PassToEngine(EParameterId id, const IParameter& parameter);
  void UpdatePanning();
  void UpdateStereoState();
  void ReserveInputCopy(int frames);
  void MeasureLevels(const double* const* inputs, const double* const* outputs, int frames);
  void UpdateMeters(double inputLeft, double inputRight, double outputLeft, double outputRight);

  const std::unique_ptr<ZSEngine> engine_ = std::make_unique<ZSEngine>();
  /// Built once the parameters are set up.
  std::optional<ZSEditor> editor_;
  /// The left input, then the right: the host's inputs may be the outputs' buffers.
  std::vector<double> inputCopy_ = std::vector<double>(2 * kInitialInputCopySize);
  /// Whether the right output was connected in the last block.
  bool stereo_ = true;

  LevelSums sums_;
  int meterCounter_ = 0;
  /// In samples: 40 ms, like the editor's redraw timer.
  int meterInterval_ = 1764;
};

/// Deletes the lock of CreatePlugInstance when the module unloads.
void DestroyPlugInstanceLock();
