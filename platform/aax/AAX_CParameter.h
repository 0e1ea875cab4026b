/*
 * Maps a parameter between the normalised value that its base class holds and a real value of type
 * T. The taper converts between those two, and the display delegate between real value and text.
 * Text therefore passes through both: TextFor applies the taper and then the display,
 * NormalizedFor the reverse.
 */
#pragma once

#include <memory>

#include "platform/aax/AAX_IDisplayDelegate.h"
#include "platform/aax/AAX_IParameter.h"
#include "platform/aax/AAX_ITaperDelegate.h"

/// A parameter with real values of one type. It keeps its own copies of the two delegates.
template <typename T>
class AAX_CParameter : public AAX_IParameter {
 public:
  // The base is built before taper_, so the default goes through the caller's taper.
  AAX_CParameter(const char* id, const char* name, T defaultValue,
                 const AAX_ITaperDelegate<T>& taper, const AAX_IDisplayDelegate<T>& display,
                 bool automatable)
      : AAX_IParameter(id, name, taper.ToNormalizedValue(defaultValue), automatable),
        taper_(taper.Duplicate()),
        display_(display.Duplicate()) {}

  T GetValue() const { return taper_->ToRealValue(GetNormalized()); }
  bool GetAsBool() const override { return GetValue() != T{}; }

  std::string TextFor(double normalized) const override {
    return display_->ToText(taper_->ToRealValue(normalized));
  }

  std::optional<double> NormalizedFor(const std::string& text) const override {
    const std::optional<T> value = display_->ToValue(text);
    if (!value) return std::nullopt;
    return taper_->ToNormalizedValue(*value);
  }

 private:
  std::unique_ptr<AAX_ITaperDelegate<T>> taper_;
  std::unique_ptr<AAX_IDisplayDelegate<T>> display_;
};
