#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/IProductConfig.h"

class DrovaBase;

// The framework declares these and the plug-in defines them, so that no binding needs to know the
// plug-in's class.

/// What a module tells its host before any instance exists.
struct IProductInfo {
  IProductConfig config;
  /// Four-character codes. The type codes go with the channel configurations, in their order.
  int32_t productID;
  std::array<int32_t, 3> typeIDs;
  std::array<int32_t, 3> audioSuiteTypeIDs;
  const char* aaxEffectID;
  const char* vst3Category;
  const char* webAddress;
  const char* contactAddress;
};

const IProductInfo& ProductInfo();

/// The plug-in factory. The instance is of the module's binding class. [any thread]
std::unique_ptr<DrovaBase> CreatePlugInstance();
