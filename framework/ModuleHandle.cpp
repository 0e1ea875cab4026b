#include "framework/ModuleHandle.h"

#include <atomic>

namespace {

constinit std::atomic<void*> sModuleInstance = nullptr;

}  // namespace

void SetModuleHandle(void* instance) { sModuleInstance = instance; }

void* GetModuleInstance() { return sModuleInstance; }
