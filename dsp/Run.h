#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tkDSP {

/// The units work on runs of frames in which no setting changes, in loops simple enough for the
/// compiler to vectorise. A run has at least one frame and at most this many, so that all its
/// buffers stay in the fastest cache.
inline constexpr size_t kMaxRunLength = 128;

using Input = std::span<const double>;
using Output = std::span<double>;

/// Room for one run of one signal. The samples start undefined.
class RunBuffer {
 public:
  explicit RunBuffer(size_t length) : length_(length) {}

  size_t GetLength() const { return length_; }
  double& operator[](size_t frame) { return samples_[frame]; }
  operator Output() { return {samples_.data(), length_}; }
  operator Input() const { return {samples_.data(), length_}; }

 private:
  alignas(16) std::array<double, kMaxRunLength> samples_;
  size_t length_;
};

}  // namespace tkDSP
