/*
 * Keeps an object alive by an atomic count of its users, and answers which interface or class it
 * is.
 */
#include "platform/vst3/FObject.h"

namespace vst3 {

Result FObject::queryInterface(const char* interfaceId, void** object) {
  if (!object) return kInvalidArgument;
  if (!IsId(interfaceId, FUnknown::kId)) {
    *object = nullptr;
    return kNoInterface;
  }
  addRef();
  *object = static_cast<FUnknown*>(this);
  return kResultOk;
}

uint32_t FObject::addRef() { return ++references_; }

uint32_t FObject::release() {
  // The decremented value is kept, because the member must not be read again once the object may
  // be gone.
  const uint32_t remaining = --references_;
  if (remaining == 0) delete this;
  return remaining;
}

bool FObject::TryAddRef() {
  uint32_t count = references_;
  while (count > 0) {
    // A plain increment could revive an object whose count has reached 0. When the exchange fails
    // it loads the current count, so the loop tests for 0 afresh.
    if (references_.compare_exchange_weak(count, count + 1)) return true;
  }
  return false;
}

bool FObject::IsTypeOf(std::string_view name, bool askBaseClasses) const {
  return askBaseClasses ? IsOrDerivesFrom(name) : name == ClassName();
}

bool FObject::IsOrDerivesFrom(std::string_view name) const { return name == FObject::ClassName(); }

}  // namespace vst3
