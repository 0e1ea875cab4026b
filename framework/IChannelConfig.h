#pragma once

#include <cstdint>

#include "framework/IPtrList.h"

/// One legal pair of channel counts.
struct IChannelConfig {
  int32_t inputs = 0;
  int32_t outputs = 0;
};

/// Adds the configurations of a text such as "1-1 1-2 2-2". A count that cannot be read is 0.
void ParseChannelConfigs(const char* text, IPtrList<IChannelConfig>& configs);
