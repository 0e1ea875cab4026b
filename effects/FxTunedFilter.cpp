/*
 * Keeps a kind, a frequency and a Q, and designs the coefficients anew from all three when a
 * setter changes one. Samples then run through one section, or through two for the kinds past
 * BandStop. Modulation uses the same frequency setter, so its last value stays as the setting.
 */
#include "effects/FxTunedFilter.h"

#include "effects/FxMath.h"

void FxTunedFilter::SetKind(EFxFilterKind kind) {
  kind_ = kind;
  UpdateCoefficients();
}

void FxTunedFilter::SetFrequency(double hertz) {
  hertz_ = hertz;
  UpdateCoefficients();
}

void FxTunedFilter::SetQ(double q) {
  q_ = q;
  UpdateCoefficients();
}

void FxTunedFilter::UpdateCoefficients() {
  const FxBiquadCoeffs coeffs = Design(kind_, hertz_, q_);
  sectionA_.SetCoefficients(coeffs);
  // The second section may hold old coefficients while it is idle. A change to a cascaded kind
  // comes through here and renews them before the next sample.
  if (IsCascaded()) sectionB_.SetCoefficients(coeffs);
}

void FxTunedFilter::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Tick(in[i]);
}

void FxTunedFilter::ProcessModulated(const double* in, double* out, const double* hertz,
                                     int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // A first block of 10 samples leaves the counter at 10, so the next design falls on the
    // seventh sample of the following block.
    updateCounter_ &= kUpdateMask;
    if (updateCounter_ == 0) SetFrequency(LimitModulation(hertz[i]));
    out[i] = Tick(in[i]);
    ++updateCounter_;
  }
}

double FxTunedFilter::Tick(double in) {
  const double first = sectionA_.Tick(in);
  return IsCascaded() ? sectionB_.Tick(first) : first;
}

FxCookbookFilter::FxCookbookFilter(double sampleRate) : FxTunedFilter(sampleRate, kFxFlatQ) {
  // The base constructor cannot do this: Design is still pure virtual while it runs.
  UpdateCoefficients();
}

FxBiquadCoeffs FxCookbookFilter::Design(EFxFilterKind kind, double hertz, double q) const {
  return FxDesignCookbook(kind, GetSampleRate(), hertz, q);
}

FxBilinearFilter::FxBilinearFilter(double sampleRate) : FxTunedFilter(sampleRate, 1.0 / kFxFlatQ) {
  UpdateCoefficients();
}

FxBiquadCoeffs FxBilinearFilter::Design(EFxFilterKind kind, double hertz, double q) const {
  return FxDesignBilinear(kind, GetSampleRate(), hertz, q);
}

double FxBilinearFilter::LimitModulation(double hertz) const {
  return FxLimit(hertz, 1.0, GetSampleRate() / 2.0);
}
