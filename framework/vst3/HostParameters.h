#pragma once

#include <memory>

#include "platform/vst3/Parameter.h"

class IParameter;

// What a VST3 host is told about each parameter.

std::unique_ptr<vst3::Parameter> MakePresetParameter(vst3::ParamId id, int presetCount);
/// The Preset parameter's value while preset `index` is current: its step, which recalls that same
/// preset when the host sends it back.
double PresetParameterValue(int index, int presetCount);
std::unique_ptr<vst3::Parameter> MakeBypassParameter(vst3::ParamId id);
/// A list for a bool or an enum, and otherwise a range, which keeps referring to `parameter`.
std::unique_ptr<vst3::Parameter> MakeHostParameter(const IParameter& parameter, vst3::ParamId id,
                                                   int32_t unitId);
