#pragma once

#include "framework/Relaxed.h"
#include "plugin/editor/ZSBaseControl.h"
#include "plugin/editor/ZSProfileCurve.h"

class ZSEngine;
class ZSPartialDisplay;

/// The visualiser: a bar for each partial, at its pitch and as tall as its amplitude, under the
/// amplitude profile. In dual mode the right channel's bars are red.
///
/// The setters only store their arguments. The curves are worked out when they are drawn, so they
/// belong to the editor thread alone and the audio thread never waits for them.
class ZSVis : public ZSBaseControl {
 public:
  /// The box is at least 64 pixels wide.
  ZSVis(DrovaBase* plug, IBox box, const ZSEngine& engine, ZSHelpPanel* helpPanel,
        const char* helpText);

  bool Render(IGraphics& graphics) override;
  bool NeedsRedraw() override { return true; }

  /// `offset` moves both curves from the middle and `detune` the right one further, each in
  /// half-widths. [any thread]
  void UpdateProfileCurves(float offset, float shape, float detune);
  /// For each channel. [any thread]
  void SetPartialCount(int count);
  /// [any thread]
  void SetDual(bool dual) { dual_ = dual; }

 private:
  enum class ESide : int32_t { Left, Right };

  void FillProfile(IGraphics& graphics, const ZSProfileCurve& profile) const;
  void DrawBars(IGraphics& graphics, const ZSPartialDisplay& partials,
                const ZSProfileCurve& profile, ESide side) const;
  void OutlineProfile(IGraphics& graphics, const ZSProfileCurve& profile) const;

  const ZSEngine& engine_;
  Relaxed<int> partialCount_ = 10;
  Relaxed<bool> dual_ = false;
  Relaxed<float> offset_ = 0.0F;
  Relaxed<float> shape_ = 1.0F;
  Relaxed<float> detune_ = 0.0F;
  ZSProfileCurve leftProfile_;
  ZSProfileCurve rightProfile_;
};
