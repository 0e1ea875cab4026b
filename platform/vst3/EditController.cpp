/*
 * Answers the host's questions about parameters from one owned list, and passes edits to the
 * handler that the host has set. A derived class fills the list through AddHostParameter. The
 * order of adding gives the index for getParameterInfo, while conversions look a parameter up by
 * its id.
 */
#include "platform/vst3/EditController.h"

#include <utility>

#include "platform/vst3/GuardedCall.h"

namespace vst3 {

Result EditController::terminate() {
  // Without this, a derived class that adds its parameters at each initialize would list them
  // twice after a restart.
  hostParameters_.clear();
  handler_.reset();
  return ComponentBase::terminate();
}

Result EditController::getParameterInfo(int32_t index, ParameterInfo* info) {
  if (!info || index < 0 || index >= getParameterCount()) return kInvalidArgument;
  *info = hostParameters_[index]->Info();
  return kResultOk;
}

Result EditController::getParamValueByString(ParamId id, const char16_t* text, double* normalized) {
  // Whatever the text conversion throws becomes kInternalError here.
  return GuardedCall([&] {
    if (!text || !normalized) return kInvalidArgument;
    const Parameter* parameter = FindHostParameter(id);
    if (!parameter) return kResultFalse;
    const std::optional<double> value = parameter->FromText(Narrow(text));
    // Text that does not parse leaves `*normalized` as it was.
    if (value) *normalized = *value;
    return ToResult(value.has_value());
  });
}

double EditController::normalizedParamToPlain(ParamId id, double normalized) {
  const Parameter* parameter = FindHostParameter(id);
  // This slot has no result code, so an unknown id gets its input back unchanged.
  return parameter ? parameter->ToPlain(normalized) : normalized;
}

Result EditController::setComponentHandler(IComponentHandler* handler) {
  handler_ = Share(handler);
  return kResultOk;
}

bool EditController::IsOrDerivesFrom(std::string_view name) const {
  return name == EditController::ClassName() || ComponentBase::IsOrDerivesFrom(name);
}

void EditController::AddHostParameter(std::unique_ptr<Parameter> parameter) {
  hostParameters_.push_back(std::move(parameter));
}

Result EditController::beginEdit(ParamId id) {
  return handler_ ? handler_->beginEdit(id) : kResultFalse;
}

Result EditController::performEdit(ParamId id, double normalized) {
  return handler_ ? handler_->performEdit(id, normalized) : kResultFalse;
}

Result EditController::endEdit(ParamId id) {
  return handler_ ? handler_->endEdit(id) : kResultFalse;
}

const Parameter* EditController::FindHostParameter(ParamId id) const {
  // If two parameters share an id, the one added first is found.
  for (const auto& parameter : hostParameters_) {
    if (parameter->Info().id == id) return parameter.get();
  }
  return nullptr;
}

}  // namespace vst3
