/*
 * Splits a text at its blanks and adds one channel configuration per piece.
 */
#include "framework/IChannelConfig.h"

#include <cstdio>
#include <string>
#include <string_view>

void ParseChannelConfigs(const char* text, IPtrList<IChannelConfig>& configs) {
  if (!text) return;
  for (std::string_view rest = text;;) {
    const size_t blank = rest.find(' ');
    auto config = std::make_unique<IChannelConfig>();
    // The piece is copied because sscanf needs a terminated string. "2" gives 2-0, and an empty
    // piece gives 0-0.
    std::sscanf(std::string(rest.substr(0, blank)).c_str(), "%d-%d", &config->inputs,
                &config->outputs);
    configs.Add(std::move(config));
    if (blank == std::string_view::npos) return;
    rest.remove_prefix(blank + 1);
  }
}
