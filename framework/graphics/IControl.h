#pragma once

#include <cstdint>
#include <vector>

#include "framework/Relaxed.h"
#include "framework/graphics/IBlend.h"
#include "framework/graphics/IBox.h"
#include "framework/graphics/IMouseKeys.h"
#include "framework/graphics/ITextStyle.h"

class DrovaBase;
class IGraphics;
class IParameter;
class ITextControl;

/// The parameter index of a control that is bound to none.
inline constexpr int kNoParameter = -1;

/// A parameter that a control shows besides its own.
struct IAuxParam {
  /// Normalised.
  Relaxed<double> value;
  int32_t paramIndex = kNoParameter;
};

/// One element of the editor: a box that draws itself, takes input and may be bound to a parameter
/// through a normalised value.
///
/// It takes no lock. Operations marked [any thread] only store values for the next redraw; all the
/// others belong to the editor thread.
class IControl {
 public:
  IControl(DrovaBase* plug, IBox box, int paramIndex = kNoParameter,
           EBlendKind blendKind = EBlendKind::SourceAlpha, float blendWeight = 1.0F);
  IControl(const IControl&) = delete;
  IControl& operator=(const IControl&) = delete;
  virtual ~IControl() = default;

  /// The right button asks for a value.
  virtual void HandleMouseDown(int x, int y, const IMouseKeys& keys);
  virtual void HandleMouseUp(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {}
  virtual void HandleMouseDrag(int /*x*/, int /*y*/, int /*dx*/, int /*dy*/,
                               const IMouseKeys& /*keys*/) {}
  /// Restores the default value.
  virtual void HandleDoubleClick(int x, int y, const IMouseKeys& keys);
  /// A notch is a hundredth of the range; a thousandth with control or shift.
  virtual void HandleWheel(int x, int y, const IMouseKeys& keys, int notches);
  /// A key that is not handled goes on to the host.
  virtual bool HandleKey(int /*x*/, int /*y*/, EKeyCode /*key*/) { return false; }
  virtual void HandleMouseOver(int /*x*/, int /*y*/, const IMouseKeys& /*keys*/) {}
  virtual void HandleMouseLeave() {}
  virtual bool Render(IGraphics& graphics) = 0;
  /// Shows a value without telling the plug-in. The first one becomes the default. [any thread]
  virtual void ApplyPlugValue(double normalized);
  /// Gets what was typed into a text-entry box that was opened without a parameter.
  virtual void AcceptEnteredText(const char* /*text*/) {}
  /// [any thread]
  virtual void SetHidden(bool hidden);
  /// A grayed control is drawn faintly and takes no clicks. [any thread]
  virtual void SetGrayed(bool grayed);
  virtual bool ContainsPoint(int x, int y) const { return hitBox_.Contains(x, y); }
  /// Also clamps the value. [any thread], unless it informs the plug-in.
  virtual void MarkDirty(bool informPlug);
  virtual void MarkClean();
  virtual bool NeedsRedraw() { return dirty_; }
  virtual void IdleTick() {}
  /// [any thread]
  virtual void ApplyAuxPlugValue(int auxIndex, double normalized);

  /// Let the user pick or type the parameter's value, unless prompting is disabled.
  void AskForValue();
  void AskForValueAt(const IBox& box);
  /// Takes what the user picked or typed, and informs the plug-in when that is a change.
  void TakeUserValue(double normalized);

  /// Before other threads see the control.
  void AddAuxParam(int paramIndex);
  /// -1 when the control does not list the parameter. [any thread]
  int FindAuxParam(int paramIndex) const;
  IAuxParam& AuxParamAt(int auxIndex) { return auxParams_[auxIndex]; }
  void PushAuxParamsToPlug();

  int GetParamIndex() const { return paramIndex_; }
  double GetValue() const { return value_; }
  /// Negative until the plug-in has pushed a value.
  double GetDefaultValue() const { return defaultValue_; }
  bool IsHidden() const { return hidden_; }
  bool IsGrayed() const { return grayed_; }
  IBlend GetBlend() const { return {blendKind_, blendWeight_}; }
  const IBox& GetDrawBox() const { return drawBox_; }
  ITextStyle& GetTextStyle() { return textStyle_; }
  const ITextStyle& GetTextStyle() const { return textStyle_; }
  /// [any thread]
  void SetClampRange(double low, double high);

  /// The most characters that the control's text-entry box takes.
  int GetTextEntryLimit() const { return textEntryLimit_; }
  void SetTextEntryLimit(int characters) { textEntryLimit_ = characters; }
  /// Prompting starts disabled.
  void SetPromptingDisabled(bool disabled) { promptingDisabled_ = disabled; }
  bool TakesDoubleClickAsClick() const { return doubleClickAsClick_; }
  void SetDoubleClickAsClick(bool asClick) { doubleClickAsClick_ = asClick; }
  bool TakesHoverWhileGrayed() const { return hoverWhileGrayed_; }
  void SetHoverWhileGrayed(bool hover) { hoverWhileGrayed_ = hover; }
  /// Null for none. The text is not copied.
  const char* GetTooltip() const { return tooltip_; }
  void SetTooltip(const char* text) { tooltip_ = text; }
  /// Text controls, either of them null, that follow the user's changes to the parameter.
  void LinkTextControls(ITextControl* valueText, ITextControl* nameText);

 protected:
  DrovaBase* GetPlug() const { return plug_; }
  /// Null while the plug-in has no editor object.
  IGraphics* GetGraphics() const;
  /// Null for a control that is bound to none.
  const IParameter* GetParameter() const;

  /// Only stores the value.
  void SetValue(double normalized) { value_ = normalized; }
  /// Stores a value that the user's gesture made, clamps it and informs the plug-in.
  void CommitValue(double normalized);
  /// Keeps the control dirty for one more redraw after the next. [any thread]
  void SetRedrawPending() { redrawPending_ = true; }
  void SetHitBox(const IBox& box) { hitBox_ = box; }
  /// Lasts until the next SetGrayed.
  void SetBlendWeight(float weight) { blendWeight_ = weight; }

 private:
  void UpdateLinkedTexts(const IParameter& parameter);

  int textEntryLimit_ = 7;
  ITextStyle textStyle_;
  DrovaBase* const plug_;
  const IBox drawBox_;
  IBox hitBox_;
  const int paramIndex_;
  std::vector<IAuxParam> auxParams_;
  Relaxed<double> value_ = 0.0;
  Relaxed<double> defaultValue_ = -1.0;
  Relaxed<double> clampLow_ = 0.0;
  Relaxed<double> clampHigh_ = 1.0;
  Relaxed<bool> dirty_ = true;
  Relaxed<bool> hidden_ = false;
  Relaxed<bool> grayed_ = false;
  Relaxed<bool> redrawPending_ = false;
  bool promptingDisabled_ = true;
  bool doubleClickAsClick_ = false;
  bool hoverWhileGrayed_ = false;
  const EBlendKind blendKind_;
  Relaxed<float> blendWeight_;
  ITextControl* linkedValueText_ = nullptr;
  ITextControl* linkedNameText_ = nullptr;
  const char* tooltip_ = nullptr;
};
