#include "effects/FxWaveshaper.h"

#include <algorithm>
#include <cmath>

namespace {

// Most curves stop just short of full scale, whether they span 0..1 or -1..1.
constexpr double kCeiling = 0.9999;
constexpr double kSpan = 1.9999;

double Square(double value) { return value * value; }
double Cube(double value) { return value * value * value; }
double Sign(double value) { return value > 0.0 ? 1.0 : -1.0; }
double Rectified(double magnitude) { return (std::min(magnitude, 1.0) - 0.5) * kSpan; }

// Straight from -1 to 1, then approaches -2 and 2.
double SoftLimit(double value) {
  if (value > 1.0) return 2.0 - 1.0 / value;
  if (value < -1.0) return -2.0 - 1.0 / value;
  return value;
}

// (e^u - e^-(u + bulge)) / (e^u + e^-u). Beyond the plain form's reach e^|u| would overflow, so
// there both halves are divided by it; the limit on u, far out where the curve is flat, is for a
// drive that overflows.
double Asymmetric(double value) {
  // e^700 is 1e304, near the largest double.
  constexpr double kPlainReach = 700.0;
  constexpr double kFlatBeyond = 1e6;
  const double u = 0.686306 * value;
  const double size = std::abs(u);
  if (size <= kPlainReach) {
    const double steepness = std::exp(-0.75 * std::sqrt(size)) + 1.0;
    return (std::exp(u) - std::exp(-steepness * u)) / (std::exp(-u) + std::exp(u));
  }
  const double far = std::clamp(u, -kFlatBeyond, kFlatBeyond);
  const double farSize = std::abs(far);
  const double bulge = std::exp(-0.75 * std::sqrt(farSize)) * far;
  return (std::exp(far - farSize) - std::exp(-(far + farSize) - bulge)) /
         (1.0 + std::exp(-2.0 * farSize));
}

}  // namespace

void FxWaveshaper::Process(const double* in, double* out, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out[i] = Shape(in[i]) * outputGain_;
}

double FxWaveshaper::Shape(double in) {
  const double value = drive_ * in;
  switch (curve_) {
    case EFxCurve::HardClip:
      return std::clamp(value, -1.0, 1.0) * kCeiling;
    case EFxCurve::SoftClip:
      return SoftLimit(value) / 2.0001;
    case EFxCurve::Squared:
      return 1.999 * Square(SoftLimit(value) * 0.5) - 1.0;
    case EFxCurve::Cubed:
      return kCeiling * Cube(SoftLimit(value) * 0.5);
    case EFxCurve::GentleFold:
      return kSpan * value / (Square(value) + 1.0);
    case EFxCurve::SteepFold:
      return 1.2 * value / (Square(Square(Square(Square(value)))) + 1.0);
    case EFxCurve::FullWaveRectifier:
      return Rectified(std::abs(value));
    case EFxCurve::HalfWaveRectifier:
      return Rectified(value > 0.0 ? value : 0.0);
    case EFxCurve::Pulses:
      return Pulse(value);
    case EFxCurve::Sigmoid:
      return Sigmoid(value);
    case EFxCurve::PositiveClip:
      return std::clamp(value, 0.0, kCeiling);
    case EFxCurve::Sign:
      return Sign(value);
    case EFxCurve::Asymmetric:
      return Asymmetric(value);
  }
  return in;
}

double FxWaveshaper::Pulse(double value) {
  const double sign = Sign(value);
  memory_ = sign * memory_ > 0.0 ? 0.0 : sign;
  return memory_ * kCeiling;
}

// Newton's method for the square root, from a first guess of 1/2.
double FxWaveshaper::Sigmoid(double value) {
  const double square = 1.0 / (Square(value) + 1.0);
  double root = 0.5;
  for (int step = 0; step < 3; ++step) root = (square / root + root) * 0.5;
  memory_ = root;
  return value * root;
}
