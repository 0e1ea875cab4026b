#include "framework/rtas/DrovaGroup.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "framework/ModuleHandle.h"
#include "framework/Product.h"
#include "framework/Text.h"
#include "framework/VersionWord.h"
#include "framework/rtas/DrovaDigiView.h"
#include "framework/rtas/DrovaProcessRTAS.h"
#include "framework/rtas/MakeOrNull.h"
#include "platform/rtas/RTASModule.h"

namespace {

// The host's codes, which the binding only passes on.
constexpr int32_t kGroupFeature = 14;
constexpr int32_t kCategory = 32;
constexpr int32_t kTypeSetting = 6;
constexpr int32_t kTypeFeatures[] = {8, 48, 55};

std::string ManufacturerNames() {
  const IPlugConfig& config = ProductInfo().config;
  const std::string name = config.manufacturerName;
  return name + " Plugins\n" + name + "\n" + FourCharText(config.manufacturerID) + "\n";
}

std::string ProductNames() {
  return std::string(ProductInfo().config.effectName) + "\n" +
         FourCharText(ProductInfo().productID);
}

std::unique_ptr<CEffectTypeRTAS> MakeEffectType(int32_t typeID, int inputs, int outputs) {
  auto type = std::make_unique<CEffectTypeRTAS>(typeID, ProductInfo().config.uniqueID, kCategory);
  type->SetNames(ProductNames());
  type->SetTypeSetting(kTypeSetting);
  type->SetStemFormats(RTASStemFormatForChannels(inputs), RTASStemFormatForChannels(outputs), 0);
  for (const int32_t feature : kTypeFeatures) type->AddFeature(feature);
  type->SetProcessCreator(CreateDrovaProcess);
  return type;
}

}  // namespace

DrovaGroup::DrovaGroup() {
  const IPlugConfig& config = ProductInfo().config;
  SetModuleHandle(GetRTASModuleInstance());
  SetManufacturer(ManufacturerNames(), config.manufacturerID);
  SetProduct(ProductNames(), SplitVersionWord(config.versionWord).major);
  AddFeature(kGroupFeature);
}

void DrovaGroup::Initialize() {
  CEffectGroup::Initialize();
  CCustomView::RegisterViewClass(DrovaDigiView::kClassName, CreateDrovaDigiView);
}

void DrovaGroup::AddEffectTypes() {
  const IProductInfo& product = ProductInfo();
  std::string_view rest = product.config.channelIO;
  for (auto typeID = product.typeIDs.begin(); !rest.empty() && typeID != product.typeIDs.end();) {
    const std::string token(rest.substr(0, rest.find(' ')));
    rest.remove_prefix(std::min(token.size() + 1, rest.size()));

    int inputs = 0;
    int outputs = 0;
    if (std::sscanf(token.c_str(), "%d-%d", &inputs, &outputs) == 2) {
      AddEffectType(MakeEffectType(*typeID++, inputs, outputs));
    }
  }
}

int RTASStemFormatForChannels(int channels) {
  static constexpr int kFormats[] = {0, 1, 2, 3, 5, 6, 8, 12};
  return channels >= 1 && channels <= std::ssize(kFormats) ? kFormats[channels - 1] : -1;
}

std::unique_ptr<CEffectGroup> CreateDrovaGroup() { return MakeOrNull<DrovaGroup>(); }

std::unique_ptr<CEffectProcess> CreateDrovaProcess() {
  return MakeOrNull<DrovaProcessRTAS>(ProductInfo().config.uniqueID);
}
