/*
 * Lists the registered classes for a host and creates instances of them. The host reads the
 * entries by index, from 0, in the order of registration, and then asks for an object by class id.
 * The three forms of class information all come from the one stored PClassInfo2, so the index
 * check in getClassInfo2 serves them all.
 */
#include "platform/vst3/CPluginFactory.h"

#include "platform/vst3/GuardedCall.h"
#include "platform/vst3/Ref.h"
#include "platform/vst3/Strings.h"

namespace vst3 {

void CPluginFactory::RegisterClass(const PClassInfo2& info, CreateFunction create, void* context) {
  classes_.push_back({info, create, context});
}

Result CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
  if (!info) return kInvalidArgument;
  *info = info_;
  return kResultOk;
}

Result CPluginFactory::getClassInfo(int32_t index, PClassInfo* info) {
  PClassInfo2 full;
  // Read into a local first, so the caller's record stays untouched when the index is bad.
  if (!info || getClassInfo2(index, &full) != kResultOk) return kInvalidArgument;
  *info = {full.cid, full.cardinality, full.category, full.name};
  return kResultOk;
}

Result CPluginFactory::getClassInfo2(int32_t index, PClassInfo2* info) {
  if (!info || index < 0 || index >= countClasses()) return kInvalidArgument;
  *info = classes_[index].info;
  return kResultOk;
}

Result CPluginFactory::getClassInfoUnicode(int32_t index, PClassInfoW* info) {
  PClassInfo2 narrow;
  if (!info || getClassInfo2(index, &narrow) != kResultOk) return kInvalidArgument;
  *info = {.cid = narrow.cid,
           .cardinality = narrow.cardinality,
           .category = narrow.category,
           .classFlags = narrow.classFlags,
           .subCategories = narrow.subCategories};
  // The texts were left out above because they are stored narrow and have to be converted one by
  // one.
  CopyText(info->name, narrow.name.data());
  CopyText(info->vendor, narrow.vendor.data());
  CopyText(info->version, narrow.version.data());
  CopyText(info->sdkVersion, narrow.sdkVersion.data());
  return kResultOk;
}

Result CPluginFactory::createInstance(const char* classId, const char* interfaceId, void** object) {
  if (!object) return kInvalidArgument;
  *object = nullptr;
  for (const ClassEntry& entry : classes_) {
    // The first entry with a matching id decides the result; later ones are not tried, even if
    // creation fails.
    if (!IsId(classId, entry.info.cid)) continue;
    // The creation function runs a plug-in's constructor.
    return GuardedCall([&] {
      const Ref<FUnknown> instance(entry.create(entry.context));
      // The class may exist without offering the interface; the caller then gets queryInterface's
      // own result.
      return instance ? instance->queryInterface(interfaceId, object) : kOutOfMemory;
    });
  }
  return kNoInterface;
}

}  // namespace vst3
