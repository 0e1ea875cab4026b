#include "platform/aax/AAX_IParameter.h"

#include <algorithm>
#include <cmath>

AAX_IParameter::AAX_IParameter(const char* id, const char* name, double defaultNormalized,
                               bool automatable)
    : id_(id),
      name_(name),
      defaultNormalized_(defaultNormalized),
      automatable_(automatable),
      normalized_(defaultNormalized) {}

AAXParameterInfo AAX_IParameter::GetInfo() const {
  return {id_.c_str(), name_.c_str(), defaultNormalized_, steps_, type_, automatable_};
}

void AAX_IParameter::TakeNormalized(double normalized) {
  if (std::isnan(normalized)) return;
  normalized_.store(std::clamp(normalized, 0.0, 1.0), std::memory_order_relaxed);
}
