#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

using Signal = std::vector<double>;

inline constexpr int kRate = 48000;

inline double Decibels(double gain) { return 20.0 * std::log10(gain); }
inline int32_t CountOf(const Signal& signal) { return static_cast<int32_t>(signal.size()); }

inline Signal Sine(double hertz, int count, double amplitude = 1.0) {
  Signal signal(count);
  for (int i = 0; i < count; ++i) {
    signal[i] = amplitude * std::sin(2.0 * std::numbers::pi * hertz * i / kRate);
  }
  return signal;
}

inline Signal Impulse(int count, double height = 1.0) {
  Signal signal(count);
  signal.at(0) = height;
  return signal;
}

/// Runs a mono block over `signal` in place. It takes two calls, so state that is lost between
/// blocks shows in every measurement.
template <typename Block, typename Operation>
Signal Through(Block& block, Operation operation, Signal signal) {
  const int32_t first = CountOf(signal) / 3;
  (block.*operation)(signal.data(), signal.data(), first);
  (block.*operation)(signal.data() + first, signal.data() + first, CountOf(signal) - first);
  return signal;
}

template <typename Block>
Signal Through(Block& block, const Signal& signal) {
  return Through(block, &Block::Process, signal);
}

/// The Fourier transform at one frequency. Of an impulse response, it is the frequency response.
inline std::complex<double> Transform(std::span<const double> signal, double hertz,
                                      double sampleRate = kRate) {
  const std::complex<double> turn = std::polar(1.0, -2.0 * std::numbers::pi * hertz / sampleRate);
  std::complex<double> phasor = 1.0;
  std::complex<double> sum;
  for (const double sample : signal) {
    sum += sample * phasor;
    phasor *= turn;
  }
  return sum;
}

/// The amplitude of one partial over the last tenth of a second: exact for multiples of 10 Hz.
inline double FinalAmplitude(const Signal& signal, double hertz) {
  constexpr int kCount = kRate / 10;
  return 2.0 * std::abs(Transform(std::span(signal).last(kCount), hertz)) / kCount;
}

inline auto IsNear(const Signal& expected, double tolerance = 1e-12) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}
