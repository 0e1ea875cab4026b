/*
 * Holds a product's description, its effect types and the processes made from them, and answers
 * the host with error codes. A process is made by its type, then owned by the group, while the
 * host gets a bare pointer that stays valid until DisposeProcess or the end of the group. The lock
 * covers only the list of processes; the types are read without it, so they must all be added
 * before other threads call in.
 */
#include "platform/rtas/CEffectGroup.h"

#include <algorithm>
#include <utility>

#include "platform/rtas/RTASHost.h"
#include "platform/rtas/RTASModule.h"

int CEffectGroup::Idle() { return GetRTASHost().Idle(); }

void CEffectGroup::SetManufacturer(std::string_view names, int32_t id) {
  manufacturerNames_ = names;
  manufacturerID_ = id;
}

void CEffectGroup::SetProduct(std::string_view names, int32_t version) {
  productNames_ = names;
  version_ = version;
}

void CEffectGroup::AddEffectType(std::unique_ptr<CEffectTypeRTAS> type) {
  types_.push_back(std::move(type));
}

void CEffectGroup::Describe(RTASGroupInfo& info) const {
  info = {.manufacturerNames = manufacturerNames_.c_str(),
          .manufacturerID = manufacturerID_,
          .productNames = productNames_.c_str(),
          .version = version_,
          .features = features_,
          .typeCount = static_cast<int32_t>(types_.size())};
}

int CEffectGroup::DescribeType(int index, RTASTypeInfo& info) const {
  if (index < 1 || index > std::ssize(types_)) return kRTASBadArgument;
  info = types_[index - 1]->Describe();
  return kRTASNoError;
}

int CEffectGroup::InstantiateType(const HostProcessSetup& setup, CEffectProcess*& process) {
  // Cleared first, so that the caller has null after every failure.
  process = nullptr;
  const auto type = std::ranges::find(types_, setup.typeID,
                                      [](const auto& entry) { return entry->Describe().typeID; });
  if (type == types_.end()) return kRTASBadArgument;
  // Made before the lock is taken, so a slow set-up does not hold up other threads' calls.
  std::unique_ptr<CEffectProcess> made = (*type)->Instantiate(setup);
  if (!made) return kRTASOutOfMemory;

  const std::scoped_lock guard(processesLock_);
  process = processes_.emplace_back(std::move(made)).get();
  return kRTASNoError;
}

int CEffectGroup::DisposeProcess(CEffectProcess* process) {
  // Destroyed after the lock is released, because a process calls the host as it goes.
  std::unique_ptr<CEffectProcess> disposed;

  const std::scoped_lock guard(processesLock_);
  // The pointer is only compared, so null or a process already disposed of is refused without
  // being touched.
  const auto found =
      std::ranges::find(processes_, process, [](const auto& entry) { return entry.get(); });
  if (found == processes_.end()) return kRTASBadArgument;
  disposed = std::move(*found);
  processes_.erase(found);
  return kRTASNoError;
}
