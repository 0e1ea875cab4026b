#include "framework/graphics/ValueCaption.h"

#include "framework/IParameter.h"

ITextBuf ValueCaption(const IParameter& parameter, bool withLabel) {
  char value[IParameter::kTextSize];
  parameter.FormatForDisplay(parameter.GetValue(), /*isNormalized=*/false, value);
  ITextBuf caption(value);
  if (withLabel) {
    caption.Append(" ");
    caption.Append(parameter.GetUnitLabel());
  }
  return caption;
}
