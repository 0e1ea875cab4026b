#pragma once

#include "plugin/editor/ZSDisplays.h"

class DrovaBase;
class IGraphics;
class ZSEngine;

/// What the meters and the two lamps show, each from 0 (dark) to 1 (full).
struct ZSLevels {
  double inputLeft = 0.0;
  double inputRight = 0.0;
  double outputLeft = 0.0;
  double outputRight = 0.0;
  double trig = 0.0;
  double reset = 0.0;
};

/// The plug-in's side of its editor: it builds the editor and keeps it in step with the sound.
/// Its operations only store values for the next redraw, so they neither wait nor allocate.
class ZSEditor {
 public:
  /// Builds the editor object and binds it to `plug`, which owns it from then on. The parameters
  /// must be set up and hold their defaults, which become what a double click restores.
  ZSEditor(DrovaBase& plug, const ZSEngine& engine);

  /// Brings the greying, the visualiser and the spacing readout up to date with a parameter.
  /// [plug-in lock held]
  void HandleParameterChange(int index);
  /// A mono output hides the stereo controls and dims the right meters. [plug-in lock held]
  void SetStereo(bool stereo);
  /// The right meters stand still while the output is mono. [plug-in lock held]
  void ShowLevels(const ZSLevels& levels);
  /// [any thread]
  void ShowAboutBox() const;

 private:
  double ValueOf(int parameter) const;
  template <typename Mode>
  Mode ModeOf(int parameter) const;
  int ChosenPartialCount() const;
  void SetPartialCount(int count);
  void UpdateProfile();
  void UpdateSpacing();

  DrovaBase& plug_;
  IGraphics* graphics_ = nullptr;
  ZSDisplays displays_;
  /// What the spacing readout divides the range by.
  int partialCount_ = 10;
  bool stereo_ = true;
};
