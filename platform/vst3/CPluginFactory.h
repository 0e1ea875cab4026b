#pragma once

#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPluginFactory.h"

namespace vst3 {

/// Lists the classes registered with it and creates their instances. [any thread]
class CPluginFactory : public Implements<FObject, IPluginFactory3> {
 public:
  /// Answers a new object with one reference, or null.
  using CreateFunction = FUnknown* (*)(void* context);

  explicit CPluginFactory(const PFactoryInfo& info) : info_(info) {}

  /// Only before the factory is handed to the host.
  void RegisterClass(const PClassInfo2& info, CreateFunction create, void* context = nullptr);

  Result getFactoryInfo(PFactoryInfo* info) override;
  int32_t countClasses() override { return static_cast<int32_t>(classes_.size()); }
  Result getClassInfo(int32_t index, PClassInfo* info) override;
  Result createInstance(const char* classId, const char* interfaceId, void** object) override;
  Result getClassInfo2(int32_t index, PClassInfo2* info) override;
  Result getClassInfoUnicode(int32_t index, PClassInfoW* info) override;
  Result setHostContext(FUnknown*) override { return kNotImplemented; }

 private:
  struct ClassEntry {
    PClassInfo2 info;
    CreateFunction create;
    void* context;
  };

  PFactoryInfo info_;
  std::vector<ClassEntry> classes_;
};

}  // namespace vst3
