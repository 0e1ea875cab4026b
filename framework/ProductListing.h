#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Product.h"

// How the product appears in a host that lists one effect for each channel configuration.

/// One channel configuration with its codes.
struct IEffectType {
  int inputs;
  int outputs;
  int32_t typeID;
  int32_t audioSuiteTypeID;
};

/// A configuration that cannot be read is skipped, and takes no codes.
std::vector<IEffectType> ListEffectTypes(const IProductInfo& product);

/// Longest first: the host shows the first one that fits.
std::vector<std::string> ListProductNames(const IProductInfo& product);
std::vector<std::string> ListManufacturerNames(const IProductInfo& product);
