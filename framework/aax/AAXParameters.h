#pragma once

#include <array>
#include <memory>

#include "framework/IParameter.h"
#include "platform/aax/AAX_IParameter.h"

/// The identifier under which the host knows a parameter: its index plus one, in decimal. Saved
/// automation refers to it.
class AAXParameterID {
 public:
  explicit AAXParameterID(int paramIndex);

  const char* Get() const { return text_.data(); }
  /// -1 for an identifier that does not start with a number.
  static int IndexOf(const char* id);

 private:
  // Room for the decimal text of any int.
  std::array<char, 16> text_{};
};

std::unique_ptr<AAX_IParameter> MakeAAXBypassParameter();

/// Null for a parameter that was never set up.
std::unique_ptr<AAX_IParameter> MakeAAXParameter(int paramIndex, const IParameter& parameter);
