#pragma once

#include <atomic>
#include <cstdint>

/// An object that the module hands to the host. It starts with one reference and deletes itself,
/// inside the module, when the last one goes. [any thread]
class CACFUnknown {
 public:
  CACFUnknown(const CACFUnknown&) = delete;
  CACFUnknown& operator=(const CACFUnknown&) = delete;

  virtual void AddReference();
  virtual void Release();

  /// The module must stay loaded while there is one.
  static bool AnyAlive();

 protected:
  CACFUnknown();
  virtual ~CACFUnknown();

 private:
  std::atomic<int32_t> references_ = 1;
};

/// The deleter of a `unique_ptr` that holds one reference.
struct ACFReleaser {
  void operator()(CACFUnknown* object) const { object->Release(); }
};
