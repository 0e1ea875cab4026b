#include "framework/rtas/DrovaGroup.h"

#include <string>
#include <vector>

#include "framework/ModuleHandle.h"
#include "framework/Product.h"
#include "framework/ProductListing.h"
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

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::string ManufacturerNames() { return JoinLines(ListManufacturerNames(ProductInfo())) + "\n"; }

std::string ProductNames() { return JoinLines(ListProductNames(ProductInfo())); }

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
  const IProductConfig& config = ProductInfo().config;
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
  for (const IEffectType& type : ListEffectTypes(ProductInfo())) {
    AddEffectType(MakeEffectType(type.typeID, type.inputs, type.outputs));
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
