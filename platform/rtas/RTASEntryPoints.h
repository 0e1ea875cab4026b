#pragma once

#include "platform/rtas/RTASHost.h"
#include "platform/rtas/RTASRoutines.h"

// What a module exports, in the order in which a host calls it, all on one thread.
extern "C" {

/// The host must outlive WinPlugInClose. A module has one host at a time.
int WinPlugInOpen(RTASHost* host);
/// Makes the group on the first call, and answers the same one on later calls.
int NewPlugIn(CEffectGroup** group);
/// Hosts find the routine table under this name, so it keeps its reserved spelling.
const RTASRoutines* _PI_GetRoutineDescriptor();  // NOLINT(bugprone-reserved-identifier)
/// Destroys the group with all its processes. The module can then be opened again, or unloaded.
int WinPlugInClose();
}
