#include "tools/preview/Peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

std::string DescribePeak(const Recording& recording) {
  float peak = 0;
  for (const std::vector<float>& channel : recording.channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) return "silent";
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "peak %+.1f dBFS", 20 * std::log10(peak));
  // A user who sees a level above full scale would otherwise fear that it was clipped.
  return text.data() + std::string(peak > 1 ? ", kept: the file is 32-bit float" : "");
}
