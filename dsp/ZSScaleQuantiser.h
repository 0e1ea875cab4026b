#pragma once

#include <array>

#include "dsp/ZSScaleTable.h"

/// Moves notes to the nearest one that a scale allows. It starts chromatic.
class ZSScaleQuantiser {
 public:
  ZSScaleQuantiser() { Rebuild(); }

  void SetScale(EScale scale);
  /// 0..11. The root is added to the note, so the first degree lies that many semitones below C;
  /// the presets are written for that.
  void SetRoot(int root);

  /// 0..127; a tie goes to the upper note.
  int Quantise(int note) const;

 private:
  static constexpr int kNoteCount = 128;

  void Rebuild();

  std::array<bool, kNoteCount> allowed_{};
  EScale scale_ = EScale::Chromatic;
  int root_ = 0;
};
