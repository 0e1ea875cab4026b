#pragma once

#include "platform/vst3/FUnknown.h"

namespace vst3 {

/// The two ends of an instance's working life. It may go through them more than once.
struct IPluginBase : Extends<FUnknown> {
  static constexpr Id kId = ParseId("DB8D88226E15AE458358B34808190625");

  virtual Result initialize(FUnknown* context) = 0;
  virtual Result terminate() = 0;
};

/// The context that a host passes to `initialize`.
struct IHostApplication : Extends<FUnknown> {
  static constexpr Id kId = ParseId("CC95E5582DDB69498B6AAF8C36A664E5");

  virtual Result getName(char16_t* name) = 0;
  virtual Result createInstance(const char* classId, const char* interfaceId, void** object) = 0;
};

struct IMessage;

/// Carries messages between a component and its edit controller.
struct IConnectionPoint : Extends<FUnknown> {
  static constexpr Id kId = ParseId("6F15A4706E6E2640989148BFAA60D8D1");

  virtual Result connect(IConnectionPoint* other) = 0;
  virtual Result disconnect(IConnectionPoint* other) = 0;
  virtual Result notify(IMessage* message) = 0;
};

}  // namespace vst3
