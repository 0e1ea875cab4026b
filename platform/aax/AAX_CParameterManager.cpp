/*
 * Keeps an effect's parameters in a vector and finds them by linear search or by index.
 */
#include "platform/aax/AAX_CParameterManager.h"

#include <utility>

AAX_IParameter* AAX_CParameterManager::Add(std::unique_ptr<AAX_IParameter> parameter) {
  if (!parameter || Find(parameter->GetID().c_str())) return nullptr;
  return parameters_.emplace_back(std::move(parameter)).get();
}

AAX_IParameter* AAX_CParameterManager::Find(const char* id) const {
  for (const auto& parameter : parameters_) {
    // Comparing a std::string with a null pointer is undefined, so null is made to match nothing.
    if (id && parameter->GetID() == id) return parameter.get();
  }
  return nullptr;
}

AAX_IParameter* AAX_CParameterManager::At(int index) const {
  return index >= 0 && index < std::ssize(parameters_) ? parameters_[index].get() : nullptr;
}
