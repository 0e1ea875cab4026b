/*
 * Holds the module-wide state: the current host and the number of the current resource file.
 */
#include "platform/rtas/RTASModule.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <utility>

namespace {

constexpr int16_t kHostResourceFile = 0;
constexpr int16_t kModuleResourceFile = 1;

RTASHost* sHost = nullptr;
int16_t sResourceFile = kHostResourceFile;

}  // namespace

void SetRTASHost(RTASHost* host) { sHost = host; }

bool HasRTASHost() { return sHost != nullptr; }

RTASHost& GetRTASHost() { return *sHost; }

void* GetRTASModuleInstance() {
#ifdef _WIN32
  HMODULE module = nullptr;
  // Any address inside this module would do to find it. The reference count stays unchanged, so
  // the handle needs no release.
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<const char*>(&sHost), &module);
  return module;
#else
  return nullptr;
#endif
}

int16_t UseModuleResourceFile() { return UseResourceFile(kModuleResourceFile); }

// Answers the previous file, which the caller can pass back here to restore it.
int16_t UseResourceFile(int16_t file) { return std::exchange(sResourceFile, file); }
