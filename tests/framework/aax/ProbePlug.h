#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/aax/DrovaAAX.h"
#include "plugin/editor/ZSPresetFunctionsMenu.h"
#include "tests/framework/aax/LinkedExports.h"

/// The product's parameters and presets on the AAX binding, with a plug-in that only notes what
/// reaches it. Its outputs are the sum and the difference of its inputs. Its editor has a control
/// for parameter 2 at (0, 0) and one without a parameter at (50, 0), which a press sets to 1, and
/// the product's File menu at (100, 0).
class ProbePlug : public DrovaAAX {
 public:
  ProbePlug();

  void PrepareProcessing() override { preparedRate = GetSampleRate(); }
  void HandleParameterChange(int paramIndex) override { changed.push_back(paramIndex); }
  void HandleMidiEvent(const IMidiEvent& event) override { events.push_back(event); }
  void HandleEditorResized() override { ++resizes; }
  void ProcessDoubleBlock(double** inputs, double** outputs, int frames) override;

  double preparedRate = 0;
  std::vector<int> changed;
  std::vector<IMidiEvent> events;
  int resizes = 0;
};

/// A stereo track at 48 kHz with the probe on it.
struct ProbeSession : testing::Test {
  using enum ZSPresetFunctionsMenu::EFileItem;

  /// Picks from the editor's File menu, whose file dialogs answer the editor's `chosenFile`.
  void UseFileMenu(ZSPresetFunctionsMenu::EFileItem item) const;

  AAXHost host{kLinkedExports};
  AAXTrack track{host, AAXTrack::kStereo, 48000};
  ProbePlug& plug = static_cast<ProbePlug&>(*track.effect);
};
