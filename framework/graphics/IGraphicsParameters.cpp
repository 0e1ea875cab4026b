/*
 * Carries parameter values between the plug-in, the controls and the user. Values from the plug-in
 * are normalized and go to controls through ApplyPlugValue, while those the user picks or types go
 * through TakeUserValue. AskUserForValue chooses between a menu, which delivers its choice at
 * once, and a text entry, whose text ApplyEnteredText turns into a value. Several controls may
 * show one parameter, so updates by parameter index visit the whole control list.
 */
#include <charconv>
#include <cmath>
#include <cstring>

#include "framework/DrovaBase.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IMenu.h"

namespace {

/// The number that a text starts with, or 0. Unlike atof it ignores the locale, which is the
/// host's to set, and never answers infinity or NaN.
double ReadDecimal(const char* text) {
  while (IsBlankChar(*text)) ++text;
  // from_chars accepts no leading plus, so one is skipped. In "+-5" it stays, which makes the text
  // unreadable and the answer 0 instead of -5.
  if (text[0] == '+' && text[1] != '-') ++text;
  double value = 0;
  // Reading stops at the first character that does not fit, so "12.5 Hz" gives 12.5. Text without
  // a number, or one out of range such as "1e999", leaves value at 0.
  std::from_chars(text, text + std::strlen(text), value);
  return std::isfinite(value) ? value : 0;
}

double ReadValue(const IParameter& parameter, const char* text) {
  if (parameter.GetKind() == EParamKind::Enum || parameter.GetKind() == EParamKind::Bool) {
    int value = 0;
    return parameter.FindValueForText(text, value) ? value : 0;
  }
  // A negated parameter shows -6 as 6, so a typed 6 must become -6 again.
  return parameter.IsDisplayNegated() ? -ReadDecimal(text) : ReadDecimal(text);
}

template <typename Action>
void ForControlsOf(const IPtrList<IControl>& controls, int paramIndex, Action action) {
  for (IControl* control : controls) {
    if (control->GetParamIndex() == paramIndex) action(*control);
  }
}

}  // namespace

void IGraphics::PushParameterToControls(int paramIndex, double value, bool isNormalized) {
  if (!plug_.ParameterAt(paramIndex)) return;
  const double normalized = NormalizedFor(paramIndex, value, isNormalized);
  for (IControl* control : controls_) {
    if (control->GetParamIndex() == paramIndex) control->ApplyPlugValue(normalized);
    // Tested apart from the main parameter, as a control may follow one parameter with its main
    // value and others with auxiliary ones.
    const int auxIndex = control->FindAuxParam(paramIndex);
    if (auxIndex >= 0) control->ApplyAuxPlugValue(auxIndex, normalized);
  }
}

void IGraphics::PushValueToControl(int controlIndex, double normalized) {
  if (IControl* const control = controls_.Get(controlIndex)) control->ApplyPlugValue(normalized);
}

void IGraphics::SetParamControlsHidden(int paramIndex, bool hidden) {
  ForControlsOf(controls_, paramIndex, [&](IControl& control) { control.SetHidden(hidden); });
}

void IGraphics::SetParamControlsGrayed(int paramIndex, bool grayed) {
  ForControlsOf(controls_, paramIndex, [&](IControl& control) { control.SetGrayed(grayed); });
}

void IGraphics::SetParamControlsClampRange(int paramIndex, double low, double high,
                                           bool isNormalized) {
  ForControlsOf(controls_, paramIndex, [&](IControl& control) {
    control.SetClampRange(NormalizedFor(paramIndex, low, isNormalized),
                          NormalizedFor(paramIndex, high, isNormalized));
  });
}

void IGraphics::PushUserValueToParamControls(int paramIndex, double normalized) {
  ForControlsOf(controls_, paramIndex,
                [&](IControl& control) { control.TakeUserValue(normalized); });
}

void IGraphics::AskUserForValue(IControl& control, const IParameter* parameter, const IBox& box) {
  if (!parameter) return;
  const EParamKind kind = parameter->GetKind();
  // A Bool without value texts would give an empty menu, so it goes to the text entry.
  if (kind == EParamKind::Enum || (kind == EParamKind::Bool && parameter->CountValueTexts() > 0)) {
    PickValueFromMenu(control, *parameter, box);
    return;
  }
  char text[IParameter::kTextSize];
  // Value texts are turned off so that the entry starts with the number itself.
  parameter->FormatForDisplay(parameter->GetValue(), /*isNormalized=*/false, text,
                              /*useValueTexts=*/false);
  OpenTextEntry(control, control.GetTextStyle(), box, text, parameter);
}

void IGraphics::ApplyEnteredText(IControl& control, const IParameter* parameter, const char* text) {
  if (parameter) control.TakeUserValue(parameter->NormalizeValue(ReadValue(*parameter, text)));
}

double IGraphics::NormalizedFor(int paramIndex, double value, bool isNormalized) const {
  const IParameter* const parameter = plug_.ParameterAt(paramIndex);
  // The value of an unknown parameter passes through unchanged, as there is no range to convert it
  // with.
  return parameter && !isNormalized ? parameter->NormalizeValue(value) : value;
}

void IGraphics::PickValueFromMenu(IControl& control, const IParameter& parameter, const IBox& box) {
  char current[IParameter::kTextSize];
  parameter.FormatForDisplay(parameter.GetValue(), /*isNormalized=*/false, current);

  IMenu menu;
  // Items are appended in value order from 0 with no separators between, so an item's index is its
  // value: choosing the third item gives index 2, which is normalized as value 2. Anything
  // inserted in between would break this.
  for (int value = 0; value < parameter.CountValueTexts(); ++value) {
    const char* const text = parameter.LookupValueText(value);
    menu.InsertTextItem(text);
    menu.SetItemChecked(value, std::strcmp(text, current) == 0);
  }
  if (RunPopupMenu(menu, box)) {
    control.TakeUserValue(parameter.NormalizeValue(menu.GetChosenIndex()));
  }
}
