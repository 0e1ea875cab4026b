#pragma once

#include <memory>
#include <vector>

#include "platform/aax/AAX_IParameter.h"

/// Owns an effect's parameters, in the order in which the host lists them.
class AAX_CParameterManager {
 public:
  /// Answers the stored parameter. Null, or one whose identifier is taken, is not stored.
  AAX_IParameter* Add(std::unique_ptr<AAX_IParameter> parameter);

  /// These two answer null when there is none, and do not allocate.
  AAX_IParameter* Find(const char* id) const;
  AAX_IParameter* At(int index) const;

 private:
  std::vector<std::unique_ptr<AAX_IParameter>> parameters_;
};
