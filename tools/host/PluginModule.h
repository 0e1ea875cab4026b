#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <type_traits>

#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/Ref.h"

/// A VST3 module, loaded for as long as this object lives. Whatever came from it must be released
/// before that.
class PluginModule {
 public:
  /// Throws std::runtime_error when the file is no such module.
  explicit PluginModule(const std::filesystem::path& path);
  ~PluginModule();

  vst3::Ref<vst3::IPluginFactory> Factory() const;

 private:
  struct Unloader {
    void operator()(HMODULE library) const { FreeLibrary(library); }
  };

  template <class Function>
  Function* FindExport(const char* name) const;

  std::unique_ptr<std::remove_pointer_t<HMODULE>, Unloader> library_;
  vst3::IPluginFactory* (*getFactory_)();
  bool (*exit_)();
};
