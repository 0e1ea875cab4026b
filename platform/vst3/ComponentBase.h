#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/Ref.h"

namespace vst3 {

/// What every part of a plug-in has: the host's context, and a connection to its other part.
class ComponentBase : public Implements<FObject, IPluginBase, IConnectionPoint> {
 public:
  /// Answers false, and changes nothing, when the object is initialised already.
  Result initialize(FUnknown* context) override;
  Result terminate() override;

  Result connect(IConnectionPoint* other) override;
  Result disconnect(IConnectionPoint* other) override;
  Result notify(IMessage*) override { return kResultFalse; }

  std::string_view ClassName() const override { return "ComponentBase"; }

 protected:
  bool IsOrDerivesFrom(std::string_view name) const override;

 private:
  bool initialised_ = false;
  Ref<FUnknown> hostContext_;
  // Only compared, never called. A reference would be a cycle: hosts connect a single-component
  // effect to itself.
  const IConnectionPoint* peer_ = nullptr;
};

}  // namespace vst3
