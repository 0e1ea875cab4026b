#include "tools/preview/Peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

/// The precision shown.
constexpr double kStepsPerDecibel = 10;

}  // namespace

std::string DescribePeak(const Recording& recording) {
  float peak = 0;
  for (const std::vector<float>& channel : recording.channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) return "silent";
  // Rounded to the step shown before the sign is chosen: a level a hair under full scale would
  // otherwise read -0.0. Full scale itself has no sign.
  const double level = std::round(kStepsPerDecibel * 20 * std::log10(peak)) / kStepsPerDecibel;
  std::array<char, 64> text{};
  if (level == 0) {
    std::snprintf(text.data(), text.size(), "peak 0.0 dBFS");
  } else {
    std::snprintf(text.data(), text.size(), "peak %+.1f dBFS", level);
  }
  // A user who sees a level above full scale would otherwise fear that it was clipped.
  return text.data() + std::string(peak > 1 ? ", kept: the file is 32-bit float" : "");
}
