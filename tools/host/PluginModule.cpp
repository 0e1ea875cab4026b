/*
 * Loads a module, looks up its exports and starts it, then stops it before the library is
 * unloaded.
 */
#include "tools/host/PluginModule.h"

#include <stdexcept>
#include <string>

template <class Function>
Function* PluginModule::FindExport(const char* name) const {
  const FARPROC address = GetProcAddress(library_.get(), name);
  if (!address) throw std::runtime_error(std::string("the module does not export ") + name);
  // By way of the one function type that may be cast to any other without a warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

// An absolute path keeps the loader from searching its own directories for the name.
PluginModule::PluginModule(const std::filesystem::path& path)
    : library_(LoadLibraryW(std::filesystem::absolute(path).c_str())) {
  if (!library_) throw std::runtime_error("cannot load '" + path.string() + "'");
  getFactory_ = FindExport<vst3::IPluginFactory*()>("GetPluginFactory");
  exit_ = FindExport<bool()>("ExitDll");
  // Runs last, so a missing export is reported before the module has started. A throw here unloads
  // the library without calling exit_.
  if (!FindExport<bool()>("InitDll")()) throw std::runtime_error("the module refused to start");
}

PluginModule::~PluginModule() { exit_(); }

vst3::Ref<vst3::IPluginFactory> PluginModule::Factory() const {
  vst3::Ref<vst3::IPluginFactory> factory(getFactory_());
  if (!factory) throw std::runtime_error("the module has no factory");
  return factory;
}
