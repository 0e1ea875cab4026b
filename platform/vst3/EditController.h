#pragma once

#include <memory>
#include <vector>

#include "platform/vst3/ComponentBase.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/Parameter.h"

namespace vst3 {

/// Keeps the list of parameters that the host sees, and passes edits on to the host. Values and
/// state are left to the class that derives from it.
class EditController : public Implements<ComponentBase, IEditController, IEditController2> {
 public:
  Result initialize(FUnknown* context) override { return ComponentBase::initialize(context); }
  Result terminate() override;

  Result setComponentState(IBStream*) override { return kNotImplemented; }
  int32_t getParameterCount() override { return static_cast<int32_t>(hostParameters_.size()); }
  Result getParameterInfo(int32_t index, ParameterInfo* info) override;
  Result getParamValueByString(ParamId id, const char16_t* text, double* normalized) override;
  double normalizedParamToPlain(ParamId id, double normalized) override;
  Result setComponentHandler(IComponentHandler* handler) override;

  /// Answers false: the controls of a plug-in's own editor do not follow the host's knob mode.
  Result setKnobMode(int32_t) override { return kResultFalse; }
  Result openHelp(uint8_t) override { return kResultFalse; }
  Result openAboutBox(uint8_t) override { return kResultFalse; }

  std::string_view ClassName() const override { return "EditController"; }

 protected:
  bool IsOrDerivesFrom(std::string_view name) const override;

  void AddHostParameter(std::unique_ptr<Parameter> parameter);
  /// Null until the host has set one.
  IComponentHandler* ComponentHandler() const { return handler_.get(); }

  // Without a component handler these answer false. [editor thread]
  Result beginEdit(ParamId id);
  Result performEdit(ParamId id, double normalized);
  Result endEdit(ParamId id);

 private:
  const Parameter* FindHostParameter(ParamId id) const;

  std::vector<std::unique_ptr<Parameter>> hostParameters_;
  Ref<IComponentHandler> handler_;
};

}  // namespace vst3
