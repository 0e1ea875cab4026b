#pragma once

#include <cstdint>

class RTASHost;

// What the layer keeps for the whole module while a host has it open.

/// Null when the host closes the module.
void SetRTASHost(RTASHost* host);
bool HasRTASHost();
RTASHost& GetRTASHost();

/// The system's handle of the module that holds this code; null where there is no such thing.
void* GetRTASModuleInstance();

/// Resources are looked for in the current resource file, which is the host's until the module
/// selects its own. Both answer the file that was current. [editor thread]
int16_t UseModuleResourceFile();
int16_t UseResourceFile(int16_t file);
