#include <windows.h>

#include "framework/ModuleHandle.h"

namespace {

HINSTANCE loadedModule = nullptr;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) loadedModule = instance;
  return TRUE;
}

/// The host calls this after loading the module, before anything else.
extern "C" bool InitDll() {
  SetModuleHandle(loadedModule);
  return true;
}

/// The host calls this before unloading the module.
extern "C" bool ExitDll() { return true; }
