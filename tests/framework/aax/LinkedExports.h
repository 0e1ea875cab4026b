#pragma once

#include "tests/framework/aax/AAXHost.h"

/// The entry points of a binding that is linked into the test.
constexpr AAXExports kLinkedExports = {ACFGetSDKVersion, ACFRegisterPlugin,  ACFRegisterComponent,
                                       ACFStartup,       ACFGetClassFactory, ACFShutdown,
                                       ACFCanUnloadNow};
