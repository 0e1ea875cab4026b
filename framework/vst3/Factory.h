#pragma once

#include "platform/vst3/IPluginFactory.h"

/// The module's factory, with a reference for the caller, or null when it cannot be made. Once
/// every reference has been released, the next call makes a new one. [any thread]
extern "C" vst3::IPluginFactory* GetPluginFactory();

/// A new plug-in's audio processor, with its one reference, or null. [any thread]
vst3::FUnknown* CreateDrovaVST3Instance(void* context);
