/*
 * Stores the module's handle at each call, whatever the reason.
 */
#include <windows.h>

#include "framework/ModuleHandle.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD /*reason*/, void* /*reserved*/) {
  SetModuleHandle(instance);
  return TRUE;
}
