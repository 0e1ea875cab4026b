#include "framework/IChannelLink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

void ParseChannelConfigs(const char* text, IPtrList<IChannelConfig>& configs) {
  if (!text) return;
  for (std::string_view rest = text;;) {
    const size_t blank = rest.find(' ');
    auto config = std::make_unique<IChannelConfig>();
    std::sscanf(std::string(rest.substr(0, blank)).c_str(), "%d-%d", &config->inputs,
                &config->outputs);
    configs.Add(std::move(config));
    if (blank == std::string_view::npos) return;
    rest.remove_prefix(blank + 1);
  }
}

float ToHostFloat(double sample) {
  return std::abs(sample) < std::numeric_limits<float>::min() ? 0.0F : static_cast<float>(sample);
}

void CopyFloatsToDoubles(double* destination, const float* source, int count) {
  std::copy_n(source, count, destination);
}

void CopyDoublesToFloats(float* destination, const double* source, int count) {
  for (int i = 0; i < count; ++i) destination[i] = ToHostFloat(source[i]);
}
