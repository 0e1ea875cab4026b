/*
 * Registers the plug-in with collections that record each call, and compares the records with what
 * a host should see. One recorder stands in for the collection, the effect and its components
 * alike, so a test can look at everything in one place. The later tests change the product's
 * options, its channel list or the recorder's answers to reach paths that the normal description
 * does not take.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "framework/ProductListing.h"
#include "framework/aax/AAXComponentInfo.h"
#include "tests/framework/aax/ProbePlug.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(AAXDescription, NamesTheEffectAndOneComponentForEachChannelConfiguration) {
  const AAXHost host(kLinkedExports);
  const RecordedCollection& got = host.description;
  EXPECT_THAT(got.effectIDs, ElementsAre("com.Tavrosk.aax.ZintraSeries"));
  EXPECT_THAT(got.effectNames, ElementsAre("ZintraSeries", "ZSV3"));
  EXPECT_EQ(got.packageNames, got.effectNames);
  EXPECT_THAT(got.makerNames, ElementsAre("Tavrosk Plugins", "Tavrosk", "tavK"));
  EXPECT_EQ(got.version, 0x30300U);
  EXPECT_EQ(got.category, 32U);

  // The low half of a stem format is its channel count, so 0x10002 has two channels.
  const uint32_t stems[][2] = {{1, 1}, {1, 0x10002}, {0x10002, 0x10002}};
  ASSERT_EQ(got.components.size(), 3U);
  // Adding i steps the last character of a code: the third component has ZSN3 and ZSA3.
  for (int i = 0; i < 3; ++i) {
    EXPECT_THAT(
        got.components[i].properties,
        ElementsAre(Pair(11, FourCharCode("tavK")), Pair(12, FourCharCode("Qvmx")),
                    Pair(13, FourCharCode("ZSN1") + i), Pair(14, FourCharCode("ZSA1") + i),
                    Pair(51, stems[i][0]), Pair(52, stems[i][1]), Pair(56, 0), Pair(60, 1)));
    EXPECT_THAT(
        got.components[i].fields,
        ElementsAre(Pair(0, "inputs"), Pair(1, "outputs"), Pair(2, "length"),
                    Pair(4, "node 0 ZintraSeries Midi 1"), Pair(5, "private"),
                    Pair(6, "node 3 Transport 65535"), Pair(7, "private"), Pair(8, "private")));
  }
}

TEST(AAXDescription, DescribesTheOptionsThatTheProductLeavesOff) {
  const uint32_t meters[] = {1, 2};
  AAXComponentInfo info;
  info.globalNode.on = info.property151 = true;
  info.meterCount = 2;
  info.meterIDs = meters;
  info.auxiliaryOutputCount = 1;
  info.auxiliaryOutputs[0] = {"Side", AAXStemFormatForChannels(8)};
  info.inputStemFormat = AAXStemFormatForChannels(0);
  info.outputStemFormat = AAXStemFormatForChannels(9);

  RecordedCollection effect;
  ASSERT_EQ(DescribeAlgorithm(effect, info), 0);
  const RecordedComponent& got = effect.components.at(0);
  // Field numbers do not shift with the options. Fields 4 and 6 are nodes in the product's own
  // description and here fall back to private data, while 5 and 8 go the other way.
  EXPECT_THAT(got.fields,
              testing::IsSupersetOf({Pair(4, "private"), Pair(6, "private"),
                                     Pair(5, "node 2 GlobalMIDI 65535"), Pair(8, "meters 2")}));
  EXPECT_THAT(got.auxiliaryOutputs, ElementsAre(Pair("Side", 0xC0008)));
  // Neither 0 nor 9 channels has a format. Both get the same value, whose channel count is 0.
  EXPECT_EQ(got.properties.at(51), 0xFF9C0000);
  EXPECT_EQ(got.properties.at(52), 0xFF9C0000);
  EXPECT_EQ(got.properties.at(151), 1U);
  EXPECT_FALSE(got.properties.contains(14));
}

// The "x" is dropped and the double space adds no entry. The codes count only readable entries, so
// 2-2 gets ZSN2 and not ZSN3.
TEST(AAXDescription, SkipsAnUnreadableConfigurationWithoutSpendingItsCodes) {
  IProductInfo product = ProductInfo();
  product.config.channelIO = "1-1 x  2-2";
  const std::vector<IEffectType> types = ListEffectTypes(product);
  ASSERT_EQ(types.size(), 2U);
  EXPECT_EQ(types[1].inputs, 2);
  EXPECT_EQ(types[1].typeID, FourCharCode("ZSN2"));
}

// Covers the three ways in which a host can fail: a null object, an error result and an exception.
// The exception must not leave the C entry point, so it comes back as 0x8000FFFF, COM's
// E_UNEXPECTED.
TEST(AAXDescription, ReportsAFailureAndLeavesTheEffectOut) {
  struct : RecordedCollection {
    AAX_IEffectDescriptor* MakeEffectDescriptor() override { return nullptr; }
  } empty;
  struct : RecordedCollection {
    AAXResult AddCategory(uint32_t /*value*/) override { return -7; }
  } refusing;
  struct : RecordedCollection {
    AAXResult AddName(const char* /*name*/) override { throw std::runtime_error("full"); }
  } throwing;
  const std::pair<RecordedCollection*, uint32_t> cases[] = {
      {&empty, -20004}, {&refusing, -7}, {&throwing, 0x8000FFFF}};

  for (const auto& [collection, result] : cases) {
    // Starts out non-null, so the check below shows that a failure clears it.
    AAX_ICollection* described = collection;
    EXPECT_EQ(static_cast<uint32_t>(ACFRegisterPlugin(collection, &described)), result);
    EXPECT_EQ(described, nullptr);
    EXPECT_TRUE(collection->effectIDs.empty());
  }
  EXPECT_TRUE(empty.makerNames.empty());
  // Components and a version can be on record although the registration failed. The missing effect
  // ID is what shows that the effect was left out.
  EXPECT_EQ(refusing.components.size(), 3U);
  EXPECT_EQ(refusing.version, 0x30300U);
}

}  // namespace
