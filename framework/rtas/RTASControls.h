#pragma once

#include <memory>
#include <optional>

#include "platform/rtas/CPluginControl.h"

class IParameter;

// The RTAS host sees the master bypass as control 1, and the parameters from control 2 on.

constexpr int kFirstParameterControl = 2;

constexpr int ControlOfParameter(int paramIndex) { return paramIndex + kFirstParameterControl; }

std::unique_ptr<CPluginControl> MakeBypassControl();
/// Null for a parameter that is not set up.
std::unique_ptr<CPluginControl> MakeParameterControl(const IParameter& parameter, int paramIndex);

/// Between a parameter's real value and its control's value. Nothing without a control.
std::optional<int> ControlValueOf(const IParameter& parameter, const CPluginControl* control);
std::optional<double> RealValueOf(const CPluginControl* control);
