#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/Product.h"
#include "framework/rtas/DrovaRTAS.h"
#include "tests/framework/rtas/LinkedExports.h"
#include "tests/framework/rtas/RTASInstance.h"

struct FakeEditor;
class ScratchFolder;

/// A plug-in with one parameter of each kind and three programs, of which the first holds the
/// defaults. It doubles its input and notes what it is handed.
class ProbePlug : public DrovaRTAS {
 public:
  enum EParameter { kGain, kCount, kMode, kSwitch };

  explicit ProbePlug(const IProductConfig& config);

  void PrepareProcessing() override { preparedRate = GetSampleRate(); }
  void HandleParameterChange(int index) override { changed.push_back(index); }
  void HandleMidiEvent(const IMidiEvent& event) override { events.push_back(event); }
  void HandleEditorOpened() override { ++openings; }
  void HandleEditorResized() override { ++resizes; }
  void ProcessDoubleBlock(double** inputs, double** outputs, int frames) override;

  std::vector<double> Values() const;

  double preparedRate = 0;
  std::vector<int> changed;
  std::vector<IMidiEvent> events;
  int openings = 0;
  int resizes = 0;
  std::function<void()> duringBlock;
};

/// Stands in for the plug-in's side of Product.h, and has the linked-in module open.
class RTASProbeTest : public testing::Test {
 public:
  /// What ProductInfo answers.
  static inline IProductInfo product;
  /// What CreatePlugInstance does.
  static inline std::function<std::unique_ptr<DrovaBase>()> factory;

 protected:
  using enum ControlReport::EKind;
  using enum ProbePlug::EParameter;

  RTASProbeTest() { Reopen(); }

  /// The most recent instance's.
  ProbePlug* plug = nullptr;
  std::unique_ptr<RTASTestHost> host;

  void Reopen(const char* channelIO = "1-1 1-2 2-2");
  /// Saves the bank as "a.fxb" in the folder, with its third program record damaged: a load
  /// applies the first two programs and recalls the second.
  void SaveBankWithThirdProgramDamaged(FakeEditor& editor, const ScratchFolder& folder) const;
};
