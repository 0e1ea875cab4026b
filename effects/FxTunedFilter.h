#pragma once

#include <cstdint>

#include "effects/FxBiquad.h"
#include "effects/FxBiquadDesign.h"

/// One biquad, or two alike in series, tuned by kind, frequency and Q. Subclasses choose the
/// design.
class FxTunedFilter {
 public:
  virtual ~FxTunedFilter() = default;

  void SetKind(EFxFilterKind kind);
  void SetFrequency(double hertz);
  void SetQ(double q);
  /// Designs the sections anew from the settings. The setters call it.
  void UpdateCoefficients();

  void Process(const double* in, double* out, int32_t count);
  /// Takes the frequency from `hertz` at every 16th sample, counted across calls.
  void ProcessModulated(const double* in, double* out, const double* hertz, int32_t count);

 protected:
  FxTunedFilter(double sampleRate, double q) : sampleRate_(sampleRate), q_(q) {}

  double GetSampleRate() const { return sampleRate_; }

 private:
  static constexpr uint16_t kUpdateMask = 15;

  virtual FxBiquadCoeffs Design(EFxFilterKind kind, double hertz, double q) const = 0;
  virtual double LimitModulation(double hertz) const { return hertz; }

  bool IsCascaded() const { return kind_ > EFxFilterKind::BandStop; }
  double Tick(double in);

  double sampleRate_;
  double hertz_ = 1000.0;
  double q_;
  FxBiquad sectionA_;
  FxBiquad sectionB_;
  EFxFilterKind kind_ = EFxFilterKind::LowPass;
  uint16_t updateCounter_ = 0;
};

/// A filter tuned by FxDesignCookbook. It starts as a flat low-pass.
class FxCookbookFilter final : public FxTunedFilter {
 public:
  explicit FxCookbookFilter(double sampleRate);

 private:
  FxBiquadCoeffs Design(EFxFilterKind kind, double hertz, double q) const override;
};

/// A filter tuned by FxDesignBilinear. It starts as a flat low-pass, and limits a modulating
/// frequency to the range from 1 Hz to half the sample rate.
class FxBilinearFilter final : public FxTunedFilter {
 public:
  explicit FxBilinearFilter(double sampleRate);

 private:
  FxBiquadCoeffs Design(EFxFilterKind kind, double hertz, double q) const override;
  double LimitModulation(double hertz) const override;
};
