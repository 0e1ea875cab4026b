#pragma once

class DrovaBase;

constexpr int kPresetCount = 32;

/// Fills the slots of an instance whose parameters are at their defaults.
void MakeFactoryPresets(DrovaBase& plug);
