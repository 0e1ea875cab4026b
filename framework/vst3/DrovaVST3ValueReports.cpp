#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/GuardedCall.h"

vst3::Result DrovaVST3::setComponentHandler(vst3::IComponentHandler* handler) {
  return vst3::GuardedCall([&] {
    const bool isNew = handler && handler != ComponentHandler();
    const Result result = SingleComponentEffect::setComponentHandler(handler);
    if (!handler) {
      valueReportTimer_.Stop();
      return result;
    }
    valueReportTimer_.Start();
    if (isNew) {
      valuesChangedUnreported_ = true;
      ReportValueChanges();
      // Some hosts list the parameters only once this call has returned, and so miss the report
      // above: the timer makes it again at their next message loop.
      valuesChangedUnreported_ = true;
    }
    return result;
  });
}

void DrovaVST3::SendAllParametersToHost() {
  valuesChangedUnreported_ = true;
  ReportValueChanges();
}

void DrovaVST3::RefreshParameterControls() {
  DrovaBase::RefreshParameterControls();
  valuesChangedUnreported_ = true;
}

void DrovaVST3::ReportValueChanges() {
  vst3::IComponentHandler* const handler = ComponentHandler();
  if (!handler || !valuesChangedUnreported_) return;
  {
    const IMutexGuard guard(GetLock());
    valuesChangedUnreported_ = false;
  }
  handler->restartComponent(vst3::IComponentHandler::kParamValuesChanged);
}
