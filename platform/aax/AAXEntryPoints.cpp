/*
 * Exports the C functions through which a host has the module describe itself and gets the factory
 * that makes its objects. ACFStartup sets a flag that ACFShutdown clears, and ACFGetClassFactory
 * hands out the static factory only in between. The calls that run creation or description code go
 * through GuardedAAXCall.
 */
#include "platform/aax/AAXEntryPoints.h"

#include <atomic>

#include "platform/aax/CACFUnknown.h"

namespace {

constexpr uint64_t kInterfaceVersion = 1;
constexpr uint32_t kEffectObjectClass = 1;

class ClassFactory : public AAX_IClassFactory {
 public:
  AAXResult Create(AAXCreateProcedure procedure, CACFUnknown*& object) override {
    // Cleared before the call, so that an exception leaves the caller with null.
    object = nullptr;
    return GuardedAAXCall([&] {
      if (procedure) object = procedure();
      return object ? kAAXSuccess : kAAXNullObject;
    });
  }
};

ClassFactory sFactory;
std::atomic<bool> sStarted = false;

}  // namespace

AAXResult ACFGetSDKVersion(uint64_t* version) {
  if (!version) return kAAXNullObject;
  *version = kInterfaceVersion;
  return kAAXSuccess;
}

AAXResult ACFRegisterPlugin(AAX_ICollection* collection, AAX_ICollection** described) {
  if (!collection || !described) return kAAXNullObject;
  const AAXResult result = GuardedAAXCall([&] { return DescribeEffect(*collection); });
  *described = result == kAAXSuccess ? collection : nullptr;
  return result;
}

AAXResult ACFRegisterComponent(uint32_t index, uint32_t* classID) {
  if (!classID) return kAAXNullObject;
  // Index 0 is the one class; index 1 already ends the host's count.
  if (index > 0) return kAAXNo;
  *classID = kEffectObjectClass;
  return kAAXSuccess;
}

AAXResult ACFStartup() {
  sStarted = true;
  return kAAXSuccess;
}

AAXResult ACFGetClassFactory(uint32_t classID, AAX_IClassFactory** factory) {
  if (!factory) return kAAXNullObject;
  *factory = sStarted && classID == kEffectObjectClass ? &sFactory : nullptr;
  return *factory ? kAAXSuccess : kAAXNo;
}

AAXResult ACFShutdown() {
  sStarted = false;
  return kAAXSuccess;
}

AAXResult ACFCanUnloadNow() { return CACFUnknown::AnyAlive() ? kAAXNo : kAAXSuccess; }
