#include "framework/ModuleHandle.h"

#include <atomic>

namespace {

constinit std::atomic<void*> moduleInstance = nullptr;

}  // namespace

void SetModuleHandle(void* instance) { moduleInstance = instance; }

void* GetModuleInstance() { return moduleInstance; }
