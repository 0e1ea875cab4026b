/*
 * Answers a plug-in's question for the host's name and refuses to create host objects.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/Strings.h"

/// The context that tells a plug-in which host it runs in.
class HostApplication : public vst3::Implements<vst3::FObject, vst3::IHostApplication> {
 public:
  explicit HostApplication(std::string name) : name_(std::move(name)) {}

  vst3::Result getName(char16_t* name) override {
    // No length comes with the pointer; VST3 has the caller provide a String128, room for 128
    // characters.
    vst3::CopyText(name, name_);
    return vst3::kResultOk;
  }
  vst3::Result createInstance(const char*, const char*, void** object) override {
    *object = nullptr;
    return vst3::kNoInterface;
  }

 private:
  std::string name_;
};
