#include "framework/vst3/Factory.h"

#include <new>
#include <string>

#include "framework/Product.h"
#include "framework/VersionWord.h"
#include "framework/vst3/DrovaVST3.h"
#include "platform/vst3/CPluginFactory.h"
#include "platform/vst3/GuardedCall.h"

namespace {

/// The second half of the identifier is the maker's code and the plug-in's.
constexpr vst3::Id kClassIdStem = vst3::ParseId("0DE7AEF2DE004E4F0000000000000000");
constexpr const char* kFormatVersion = "VST 3.6.0";

vst3::Id MakeClassId(const IProductConfig& config) {
  vst3::Id id = kClassIdStem;
  size_t position = id.size() / 2;
  for (const int32_t code : {config.manufacturerID, config.uniqueID}) {
    for (int shift = 24; shift >= 0; shift -= 8) id[position++] = static_cast<char>(code >> shift);
  }
  return id;
}

vst3::PFactoryInfo DescribeFactory(const IProductInfo& product) {
  vst3::PFactoryInfo info{.flags = vst3::PFactoryInfo::kUnicode};
  vst3::CopyText(info.vendor, product.config.manufacturerName);
  vst3::CopyText(info.url, product.webAddress);
  vst3::CopyText(info.email, product.contactAddress);
  return info;
}

/// The vendor stays empty, which tells hosts to use the factory's.
vst3::PClassInfo2 DescribeClass(const IProductInfo& product) {
  const IVersion version = SplitVersionWord(product.config.versionWord);
  vst3::PClassInfo2 info{.cid = MakeClassId(product.config),
                         .cardinality = vst3::kManyInstances,
                         .classFlags = vst3::kSimpleModeSupported};
  vst3::CopyText(info.category, vst3::kAudioModuleCategory);
  vst3::CopyText(info.name, product.config.effectName);
  vst3::CopyText(info.subCategories, product.vst3Category);
  vst3::CopyText(info.version, std::to_string(version.major) + "." + std::to_string(version.minor));
  vst3::CopyText(info.sdkVersion, kFormatVersion);
  return info;
}

/// The one factory that the module hands out for as long as the host holds it.
class ModuleFactory : public vst3::CPluginFactory {
 public:
  static ModuleFactory* Acquire() {
    const IMutexGuard guard(Lock());
    // Another thread may have released the last reference and be waiting in the destructor.
    if (!current_ || !current_->TryAddRef()) current_ = new ModuleFactory;
    return current_;
  }

 private:
  ModuleFactory() : CPluginFactory(DescribeFactory(ProductInfo())) {
    RegisterClass(DescribeClass(ProductInfo()), CreateDrovaVST3Instance);
  }

  ~ModuleFactory() override {
    const IMutexGuard guard(Lock());
    if (current_ == this) current_ = nullptr;
  }

  static IMutex& Lock() {
    static IMutex lock;
    return lock;
  }

  static inline ModuleFactory* current_ = nullptr;
};

}  // namespace

vst3::IPluginFactory* GetPluginFactory() {
  return vst3::GuardedCall([]() -> vst3::IPluginFactory* { return ModuleFactory::Acquire(); },
                           nullptr);
}

vst3::FUnknown* CreateDrovaVST3Instance(void* /*context*/) {
  try {
    vst3::IAudioProcessor* const processor =
        static_cast<DrovaVST3*>(CreatePlugInstance().release());
    return processor;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
