#include "framework/ProductListing.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "framework/Text.h"

std::vector<IEffectType> ListEffectTypes(const IProductInfo& product) {
  std::vector<IEffectType> types;
  std::string_view rest = product.config.channelIO ? product.config.channelIO : "";
  while (!rest.empty() && types.size() < product.typeIDs.size()) {
    const std::string token(rest.substr(0, rest.find(' ')));
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));

    IEffectType type = {0, 0, product.typeIDs[types.size()],
                        product.audioSuiteTypeIDs[types.size()]};
    if (std::sscanf(token.c_str(), "%d-%d", &type.inputs, &type.outputs) == 2) {
      types.push_back(type);
    }
  }
  return types;
}

std::vector<std::string> ListProductNames(const IProductInfo& product) {
  return {product.config.effectName, FourCharText(product.productID)};
}

std::vector<std::string> ListManufacturerNames(const IProductInfo& product) {
  const std::string name = product.config.manufacturerName;
  return {name + " Plugins", name, FourCharText(product.config.manufacturerID)};
}
