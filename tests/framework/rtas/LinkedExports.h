#pragma once

#include "tests/framework/rtas/RTASTestHost.h"

/// The exports of a binding that is linked into the test.
constexpr RTASExports kLinkedExports = {WinPlugInOpen, NewPlugIn, _PI_GetRoutineDescriptor,
                                        WinPlugInClose};
