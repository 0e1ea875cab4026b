#pragma once

#include <array>
#include <cstdint>

/// Which mix of a ladder filter's input and stages is its output.
enum class EFxLadderMode : int32_t { LowPass, HighPass, BandPass };

/// Four clipped first-order low-pass stages with feedback around them.
///
/// Below the cutoff the low-pass has a gain of 4 / (1 + 4 * resonance), and it clips at 0.95. The
/// high-pass is the input less the low-pass, so it rejects 0 Hz fully at a resonance of 0.75.
class FxLadderFilter {
 public:
  explicit FxLadderFilter(double sampleRate);

  /// `hertz` lies below half the sample rate.
  void SetCutoff(double hertz);
  /// From 0. The filter sings by itself near 1, and sooner the higher the cutoff is.
  void SetResonance(double resonance) { resonance_ = resonance; }
  /// In an unknown mode the filter runs but writes no output.
  void SetMode(EFxLadderMode mode) { mode_ = mode; }

  void Process(const double* in, double* out, int32_t count);

 private:
  double TickStages(double in);

  double sampleRate_;
  std::array<double, 4> states_{};
  double coefficient_ = 0.0;
  EFxLadderMode mode_ = EFxLadderMode::LowPass;
  double feedback_ = 0.0;
  double resonance_ = 0.5;
};
