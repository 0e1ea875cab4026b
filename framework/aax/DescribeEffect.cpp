/*
 * Registers the plug-in with the host. DescribeEffect fills one descriptor with names, a category,
 * an algorithm for each effect type and two factory functions, then adds it to the collection.
 * Results are OR-ed together, so the effect is added only when every step on the descriptor
 * succeeded. The manufacturer names and the package version are set even when it was not.
 */
#include <new>
#include <string>

#include "framework/Product.h"
#include "framework/ProductListing.h"
#include "framework/aax/AAXComponentInfo.h"
#include "framework/aax/AAX_CEffectGUI_DROVA.h"
#include "framework/aax/DrovaAAX.h"

namespace {

constexpr uint32_t kCategory = 32;
constexpr uint32_t kFirstMidiChannel = 1;

// release() gives up the smart pointer, so the new object belongs to the host. The cast to
// DrovaAAX comes first because the host's interface is another of its bases.
CACFUnknown* CreateDrovaEffect() { return static_cast<DrovaAAX*>(CreatePlugInstance().release()); }

// Short of memory, this returns null instead of throwing into the host.
CACFUnknown* CreateDrovaEffectGUI() { return new (std::nothrow) AAX_CEffectGUI_DROVA; }

AAXComponentInfo ComponentFor(const IEffectType& type) {
  const IProductConfig& config = ProductInfo().config;
  AAXComponentInfo info;
  info.inputNode = {config.doesMidi, std::string(config.effectName) + " Midi", kFirstMidiChannel};
  info.transportNodeOn = true;
  info.inputStemFormat = AAXStemFormatForChannels(type.inputs);
  info.outputStemFormat = AAXStemFormatForChannels(type.outputs);
  info.makerCode = config.manufacturerID;
  info.productCode = config.uniqueID;
  info.nativeCode = type.typeID;
  info.audioSuiteCode = type.audioSuiteTypeID;
  return info;
}

}  // namespace

AAXResult DescribeEffect(AAX_ICollection& collection) {
  AAX_IEffectDescriptor* const effect = collection.MakeEffectDescriptor();
  // Nothing has been registered yet at this point, not even the package names.
  if (!effect) return kAAXNullObject;

  const IProductInfo& product = ProductInfo();
  AAXResult result = kAAXSuccess;
  for (const std::string& name : ListProductNames(product)) {
    result |= effect->AddName(name.c_str());
    collection.AddPackageName(name.c_str());
  }
  result |= effect->AddCategory(kCategory);
  for (const IEffectType& type : ListEffectTypes(product)) {
    result |= DescribeAlgorithm(*effect, ComponentFor(type));
  }
  result |= effect->AddCreateProcedure(EAAXObjectKind::EffectParameters, CreateDrovaEffect);
  result |= effect->AddCreateProcedure(EAAXObjectKind::GUI, CreateDrovaEffectGUI);
  if (result == kAAXSuccess) result = collection.AddEffect(product.aaxEffectID, *effect);

  for (const std::string& name : ListManufacturerNames(product)) {
    collection.AddManufacturerName(name.c_str());
  }
  collection.SetPackageVersion(product.config.versionWord);
  return result;
}
