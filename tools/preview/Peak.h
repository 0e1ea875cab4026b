#pragma once

#include <string>

#include "tools/preview/WavFile.h"

/// The demo's word on a recording's loudest sample, in dB relative to full scale, as in
/// "peak -3.2 dBFS" or, at full scale, "peak 0.0 dBFS".
std::string DescribePeak(const Recording& recording);
