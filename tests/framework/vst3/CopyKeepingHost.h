#pragma once

#include <map>
#include <thread>
#include <vector>

#include "tests/framework/vst3/RecordingHandler.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/MemoryStream.h"

/// A host that shows, and automates from, a copy of its own of the parameter values. It fills the
/// copy from the component's state, which holds nothing here, so every value starts at 0. It reads
/// the plug-in's values again only after handing the component a state and when told that they
/// all changed, and takes an edit into the copy only within a gesture. It notes what it is told.
class CopyKeepingHost : public RecordingHandler {
 public:
  using Values = std::map<vst3::ParamId, double>;

  explicit CopyKeepingHost(HostedPlugin& plugin) : plugin_(plugin) { ListParameters(); }
  CopyKeepingHost(const CopyKeepingHost&) = delete;
  CopyKeepingHost& operator=(const CopyKeepingHost&) = delete;
  /// The plug-in is not to hold on to a handler that is gone.
  ~CopyKeepingHost() override { plugin_.Controller().setComponentHandler(nullptr); }

  void Attach() { plugin_.Controller().setComponentHandler(this); }
  /// Makes the copy anew, every value at 0, as some hosts do only after handing over the handler.
  void ListParameters() {
    for (const auto& [id, value] : Held()) shown[id] = 0;
  }

  /// As a saved session is opened: the component's state first, then the controller's.
  vst3::Result Restore(const std::vector<uint8_t>& state) {
    MemoryStream stream(state);
    plugin_.Component().setProcessorState(&stream);
    stream.seek(0, vst3::ESeekMode::FromStart, nullptr);
    plugin_.Controller().setComponentState(&stream);
    shown = Held();
    stream.seek(0, vst3::ESeekMode::FromStart, nullptr);
    return plugin_.Controller().setState(&stream);
  }

  /// Every parameter's value as the plug-in holds it.
  Values Held() {
    vst3::IEditController& controller = plugin_.Controller();
    Values values;
    vst3::ParameterInfo info;
    for (int i = 0; controller.getParameterInfo(i, &info) == vst3::kResultOk; ++i) {
      values[info.id] = controller.getParamNormalized(info.id);
    }
    return values;
  }

  vst3::Result beginEdit(vst3::ParamId id) override {
    inGesture_ = true;
    return RecordingHandler::beginEdit(id);
  }
  vst3::Result performEdit(vst3::ParamId id, double normalized) override {
    if (inGesture_) shown[id] = normalized;
    return RecordingHandler::performEdit(id, normalized);
  }
  vst3::Result endEdit(vst3::ParamId id) override {
    inGesture_ = false;
    return RecordingHandler::endEdit(id);
  }
  vst3::Result restartComponent(int32_t flags) override {
    restartedOn = std::this_thread::get_id();
    if (flags & kParamValuesChanged) shown = Held();
    return RecordingHandler::restartComponent(flags);
  }

  Values shown;
  /// The thread of the last `restartComponent`.
  std::thread::id restartedOn;

 private:
  HostedPlugin& plugin_;
  bool inGesture_ = false;
};
