/*
 * Runs a band-pass recursion whose state carries over between blocks and survives retuning.
 */
#include "effects/FxBandPassSection.h"

#include "effects/FxBiquadDesign.h"

FxBandPassSection::FxBandPassSection(double sampleRate) : sampleRate_(sampleRate) {
  SetBand(1000.0, 1.0);
}

void FxBandPassSection::SetBand(double hertz, double q) {
  const FxBiquadCoeffs coeffs = FxDesignCookbook(EFxFilterKind::BandPass, sampleRate_, hertz, q);
  // The band-pass design has b1 = 0 and b2 = -b0, so one gain serves the whole numerator. The sign
  // of a1 is turned here, which is why Process adds that term.
  gain_ = coeffs.b0;
  c1_ = -coeffs.a1;
  c2_ = coeffs.a2;
}

void FxBandPassSection::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const double y = gain_ * (in[i] - x2_) + c1_ * y1_ - c2_ * y2_;
    x2_ = x1_;
    x1_ = in[i];
    y2_ = y1_;
    y1_ = y;
    out[i] = y;
  }
}
