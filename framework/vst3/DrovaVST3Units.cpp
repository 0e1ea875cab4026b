/*
 * Presents the parameter groups to the host as units below one root, and the presets as a single
 * program list. Units come into being while AddHostParameters registers the parameters, as
 * UnitForGroup adds each new group name.
 */
#include <cstring>

#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/GuardedCall.h"

// The root is unit 0; the group at index i of the base's list is unit i + 1.

int32_t DrovaVST3::UnitForGroup(const char* group) {
  // A parameter without a group belongs to the root.
  if (!*group) return vst3::kRootUnitId;
  IPtrList<ITextBuf>& groups = GetParameterGroups();
  for (int i = 0; i < groups.GetSize(); ++i) {
    if (std::strcmp(groups.Get(i)->Get(), group) == 0) return i + 1;
  }
  groups.Add(std::make_unique<ITextBuf>(group));
  // The size after adding is the new unit's number: with two groups present, a third makes the
  // size 3 and becomes unit 3, stored at index 2.
  return groups.GetSize();
}

int32_t DrovaVST3::getUnitCount() { return GetParameterGroups().GetSize() + 1; }

vst3::Result DrovaVST3::getUnitInfo(int32_t index, vst3::UnitInfo* info) {
  return vst3::GuardedCall([&] {
    if (!info) return vst3::kInvalidArgument;
    if (index < 0 || index >= getUnitCount()) return vst3::kResultFalse;
    // Index and unit number are the same here, so index 0 is the root and unit 3 takes its name
    // from group 2.
    const bool isRoot = index == vst3::kRootUnitId;
    *info = {.id = index,
             .parentUnitId = isRoot ? vst3::kNoParentUnitId : vst3::kRootUnitId,
             .programListId = vst3::kNoProgramListId};
    vst3::CopyText(info->name, isRoot ? "Root Unit" : GetParameterGroups().Get(index - 1)->Get());
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3::getProgramListInfo(int32_t index, vst3::ProgramListInfo* info) {
  return vst3::GuardedCall([&] {
    if (!info) return vst3::kInvalidArgument;
    if (index != 0) return vst3::kResultFalse;
    *info = {.id = kPresetParamId, .programCount = GetPresetCount()};
    vst3::CopyText(info->name, "Factory Presets");
    return vst3::kResultOk;
  });
}

vst3::Result DrovaVST3::getProgramName(int32_t listId, int32_t programIndex, char16_t* name) {
  return vst3::GuardedCall([&] {
    if (!name) return vst3::kInvalidArgument;
    // The list goes by the preset parameter's identifier, as getProgramListInfo reports it.
    if (listId != kPresetParamId) return vst3::kResultFalse;
    vst3::CopyText(name, PresetNameAt(programIndex));
    return vst3::kResultOk;
  });
}
