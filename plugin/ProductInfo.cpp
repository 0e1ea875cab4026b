/*
 * Builds the single record that tells hosts and the framework what the plug-in is; the constructor
 * of ZintraSeries hands its config part to the base class. The parameter count follows the
 * enumeration by itself, as kParameterCount is its last entry.
 */
#include "framework/Product.h"
#include "framework/Text.h"
#include "framework/VersionWord.h"
#include "plugin/FactoryPresets.h"
#include "plugin/ParameterId.h"

// The record is a compile-time constant with static storage, so the reference stays valid
// throughout, and whatever the macros expand to must be a constant expression.
const IProductInfo& ProductInfo() {
  // Hosts find the plug-in of a saved project by these codes: none of them may ever change.
  static constexpr IProductInfo kInfo = {
      .config = {.parameterCount = kParameterCount,
                 .channelIO = "1-1 1-2 2-2",
                 .presetCount = kPresetCount,
                 .effectName = "ZintraSeries",
                 .manufacturerName = "Tavrosk",
                 .versionWord = MakeVersionWord({ZINTRA_VERSION_NUMBERS}),
                 .uniqueID = FourCharCode("Qvmx"),
                 .manufacturerID = FourCharCode("tavK"),
                 .doesMidi = true},
      .productID = FourCharCode("ZSV3"),
      .typeIDs = {FourCharCode("ZSN1"), FourCharCode("ZSN2"), FourCharCode("ZSN3")},
      .audioSuiteTypeIDs = {FourCharCode("ZSA1"), FourCharCode("ZSA2"), FourCharCode("ZSA3")},
      .aaxEffectID = "com.Tavrosk.aax.ZintraSeries",
      .vst3Category = "Fx|Modulation",
      .webAddress = ZINTRA_WEB_ADDRESS,
      .contactAddress = ZINTRA_CONTACT_ADDRESS,
  };
  return kInfo;
}
