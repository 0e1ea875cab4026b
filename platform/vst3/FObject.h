#pragma once

#include <atomic>
#include <string_view>
#include <type_traits>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

/// An object that starts with one reference and deletes itself when the last is released.
class FObject : public FUnknown {
 public:
  FObject() = default;
  FObject(const FObject&) = delete;
  FObject& operator=(const FObject&) = delete;
  virtual ~FObject() = default;

  Result queryInterface(const char* interfaceId, void** object) override;
  uint32_t addRef() override;
  uint32_t release() override;

  /// For a holder of a pointer without a reference: false once the object is being destroyed.
  bool TryAddRef();
  uint32_t ReferenceCount() const { return references_; }

  virtual std::string_view ClassName() const { return "FObject"; }
  bool IsTypeOf(std::string_view name, bool askBaseClasses) const;

 protected:
  virtual bool IsOrDerivesFrom(std::string_view name) const;

 private:
  std::atomic<uint32_t> references_ = 1;
};

/// Hands out `self`, with a reference, when `interfaceId` names its interface or one that it
/// extends. FUnknown is left to FObject, so that an object has one identity.
template <class Interface>
bool Offer(Interface* self, const char* interfaceId, void** object) {
  if constexpr (std::is_same_v<Interface, FUnknown>) {
    return false;
  } else {
    if (!object || !IsId(interfaceId, Interface::kId)) {
      return Offer<typename Interface::Parent>(self, interfaceId, object);
    }
    self->addRef();
    *object = self;
    return true;
  }
}

/// Adds interfaces to `Base`, an FObject. They all share its reference count.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
 public:
  Result queryInterface(const char* interfaceId, void** object) override {
    if ((Offer<Interfaces>(this, interfaceId, object) || ...)) return kResultOk;
    return Base::queryInterface(interfaceId, object);
  }
  uint32_t addRef() override { return Base::addRef(); }
  uint32_t release() override { return Base::release(); }
};

}  // namespace vst3
