#include "platform/rtas/RTASEntryPoints.h"

#include <memory>

#include "platform/rtas/RTASModule.h"

namespace {

// Not a unique_ptr: when a host unloads the module without closing it, the processes must not be
// destroyed, since they would call a host that is gone.
CEffectGroup* sGroup = nullptr;

int MakeGroup() {
  try {
    std::unique_ptr<CEffectGroup> group = CreateDrovaGroup();
    if (!group) return kRTASOutOfMemory;
    group->Initialize();
    sGroup = group.release();
    return kRTASNoError;
  } catch (...) {
    return ResultOfCurrentException();
  }
}

}  // namespace

int WinPlugInOpen(RTASHost* host) {
  if (!host) return kRTASBadArgument;
  if (HasRTASHost()) return kRTASFailed;
  SetRTASHost(host);
  return kRTASNoError;
}

int NewPlugIn(CEffectGroup** group) {
  if (!group) return kRTASBadArgument;
  int result = HasRTASHost() ? kRTASNoError : kRTASFailed;
  if (result == kRTASNoError && !sGroup) result = MakeGroup();
  *group = sGroup;
  return result;
}

const RTASRoutines* _PI_GetRoutineDescriptor() { return &GetRTASRoutines(); }

int WinPlugInClose() {
  if (!HasRTASHost()) return kRTASFailed;
  delete sGroup;
  sGroup = nullptr;
  CCustomView::ForgetViewClasses();
  SetRTASHost(nullptr);
  return kRTASNoError;
}
