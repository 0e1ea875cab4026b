#pragma once

#include <memory>

#include "platform/vst3/FUnknown.h"

namespace vst3 {

struct Releaser {
  template <class T>
  void operator()(T* object) const {
    object->release();
  }
};

/// Owns one reference to an object. Constructing it from a pointer adopts the caller's reference.
template <class T>
using Ref = std::unique_ptr<T, Releaser>;

/// Takes a reference of its own. Null stays null.
template <class T>
Ref<T> Share(T* object) {
  if (object) object->addRef();
  return Ref<T>(object);
}

/// Null when there is no object or it does not offer the interface.
template <class Interface, class T>
Ref<Interface> Query(T* object) {
  void* found = nullptr;
  if (!object || object->queryInterface(Interface::kId.data(), &found) != kResultOk) return nullptr;
  return Ref<Interface>(static_cast<Interface*>(found));
}

}  // namespace vst3
