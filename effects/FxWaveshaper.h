#pragma once

#include <cstdint>

enum class EFxCurve : int32_t {
  HardClip,
  SoftClip,
  /// The soft clip squared, and centred: it doubles the frequency.
  Squared,
  Cubed,
  /// Peaks at an input of 1 and sinks back towards 0 beyond it.
  GentleFold,
  /// Nearly straight to an input of 0.8, then drops to 0.
  SteepFold,
  FullWaveRectifier,
  HalfWaveRectifier,
  /// The input's sign, but 0 at every second sample of a run.
  Pulses,
  /// v / sqrt(1 + v^2) for small inputs; for large ones it goes on rising as v / 16.
  Sigmoid,
  PositiveClip,
  Sign,
  /// Like tanh, with a bulge on the negative side that adds even harmonics.
  Asymmetric,
};

/// Distorts a signal: drive, one of thirteen curves, then an output gain.
class FxWaveshaper {
 public:
  /// An unknown curve passes the input without the drive.
  void SetCurve(EFxCurve curve) { curve_ = curve; }
  void SetDrive(double drive) { drive_ = drive; }
  void SetOutputGain(double gain) { outputGain_ = gain; }

  void Process(const double* in, double* out, int32_t count);

 private:
  double Shape(double in);
  double Pulse(double value);
  double Sigmoid(double value);

  double drive_ = 1.0;
  double outputGain_ = 1.0;
  double memory_ = 0.0;
  EFxCurve curve_ = EFxCurve::SoftClip;
};
