/*
 * Checks the plug-in factory, and the life cycle of the instances it makes, through the interfaces
 * that a host would query. The factory tests read its descriptions, follow its lifetime and ask it
 * for instances, while the life-cycle tests use the fixture's instance, whose component, processor
 * and controller are views of one object. Reference counts are the evidence of who still holds
 * what, so the order in which references are taken and dropped decides the numbers expected.
 */
#include "tests/framework/vst3/RecordingHandler.h"
#include "tests/framework/vst3/Vst3Test.h"

namespace {

using Vst3Factory = Vst3Test;
using Vst3LifeCycle = Vst3Test;

// There is no call that only reads the count, so this adds a reference and gives it back: release
// answers what is left, which is the count before the call. The caller must hold a reference of
// its own.
uint32_t CountReferences(vst3::FUnknown& object) {
  object.addRef();
  return object.release();
}

TEST_F(Vst3Factory, DescribesTheMakerAndTheOneClassInEveryForm) {
  const auto factory = vst3::Query<vst3::IPluginFactory3>(module_.Factory().get());
  ASSERT_TRUE(factory);
  vst3::PFactoryInfo maker;
  ASSERT_EQ(factory->getFactoryInfo(&maker), vst3::kResultOk);
  EXPECT_STREQ(maker.vendor.data(), "Tavrosk");
  EXPECT_EQ(maker.flags, 16);

  EXPECT_EQ(factory->countClasses(), 1);
  vst3::PClassInfo2 info;
  ASSERT_EQ(factory->getClassInfo2(0, &info), vst3::kResultOk);
  EXPECT_EQ(info.cid, vst3::ParseId("0DE7AEF2DE004E4F7461764B51766D78"));
  EXPECT_EQ(info.cardinality, 0x7FFFFFFF);
  EXPECT_STREQ(info.category.data(), "Audio Module Class");
  EXPECT_STREQ(info.name.data(), "ZintraSeries");
  EXPECT_EQ(info.classFlags, 2u);
  EXPECT_STREQ(info.subCategories.data(), "Fx|Modulation");
  EXPECT_STREQ(info.vendor.data(), "");
  EXPECT_STREQ(info.version.data(), "3.3");
  EXPECT_STREQ(info.sdkVersion.data(), "VST 3.6.0");

  vst3::PClassInfoW wide;
  ASSERT_EQ(factory->getClassInfoUnicode(0, &wide), vst3::kResultOk);
  EXPECT_EQ(wide.cid, info.cid);
  EXPECT_EQ(vst3::Narrow(wide.name.data()), "ZintraSeries");
  // The index starts at 0, so 1 is already past the only class.
  EXPECT_EQ(factory->getClassInfoUnicode(1, &wide), vst3::kInvalidArgument);
}

// The build's settings, as CMake holds them, against what a host reads from the module.
TEST_F(Vst3Factory, GivesTheMakersWebAndContactAddressesAsConfigured) {
  const auto factory = module_.Factory();
  vst3::PFactoryInfo maker;
  ASSERT_EQ(factory->getFactoryInfo(&maker), vst3::kResultOk);
  EXPECT_STREQ(maker.url.data(), ZINTRA_CONFIGURED_WEB_ADDRESS);
  EXPECT_STREQ(maker.email.data(), ZINTRA_CONFIGURED_CONTACT_ADDRESS);
}

TEST_F(Vst3Factory, IsSharedWhileHeldAndMadeAnewOnceReleased) {
  auto first = module_.Factory();
  auto second = module_.Factory();
  EXPECT_EQ(first, second);
  // The smart pointer's release gives up the raw pointer with its reference, and the object's
  // release then drops that reference and answers the count left: 1 while the first holder
  // remains, then 0.
  EXPECT_EQ(second.release()->release(), 1u);
  EXPECT_EQ(first.release()->release(), 0u);

  const auto third = module_.Factory();
  EXPECT_EQ(CountReferences(*third), 1u);
  HostedPlugin other(*third);
  // The other instance goes to the top of the range while the fixture's stays at its starting 60,
  // so instances share no values.
  other.Controller().setParamNormalized(kCentre, 1);
  EXPECT_DOUBLE_EQ(Plain(kCentre), 60);
}

TEST_F(Vst3Factory, CreatesNothingForAnUnknownClassOrInterface) {
  const auto factory = module_.Factory();
  vst3::PClassInfo info;
  factory->getClassInfo(0, &info);
  // This id fits neither place. The first pair asks for a class that is not there, the second for
  // the known class through an interface that it does not offer.
  const char* const unknown = vst3::IPlugView::kId.data();
  for (const auto& ids : {std::array{unknown, vst3::IComponent::kId.data()},
                          std::array<const char*, 2>{info.cid.data(), unknown}}) {
    // Not null to begin with, so that the null expected below proves that the factory cleared it.
    void* object = &info;
    EXPECT_EQ(factory->createInstance(ids[0], ids[1], &object), vst3::kNoInterface);
    EXPECT_EQ(object, nullptr);
  }
}

TEST_F(Vst3LifeCycle, AllInterfacesShareOneIdentityAndOneCount) {
  const uint32_t before = CountReferences(component_);
  {
    const auto base = vst3::Query<vst3::IPluginBase>(&processor_);
    const auto point = vst3::Query<vst3::IConnectionPoint>(&plugin_.Units());
    const auto second = vst3::Query<vst3::IEditController2>(&component_);
    ASSERT_TRUE(base && point && second);
    // The component and the controller are one object here, so a host that connects the two
    // connects it to itself. That must add no reference to the three counted next.
    EXPECT_EQ(point->connect(point.get()), vst3::kResultOk);
    EXPECT_EQ(CountReferences(controller_), before + 3);
    EXPECT_EQ(vst3::Query<vst3::FUnknown>(second.get()),
              vst3::Query<vst3::FUnknown>(&plugin_.Units()));
  }
  EXPECT_EQ(CountReferences(plugin_.Units()), before);
}

TEST_F(Vst3LifeCycle, ARefusedSecondInitialisationChangesNothing) {
  // Moves the value off its start, so that a second initialisation which reset the parameters
  // would show.
  controller_.setParamNormalized(kCentre, 1);
  EXPECT_EQ(controller_.initialize(nullptr), vst3::kResultFalse);
  EXPECT_EQ(Plain(kCentre), 120);
  EXPECT_EQ(controller_.getParameterCount(), 37);
}

TEST_F(Vst3LifeCycle, TerminatingLetsGoOfTheHostAndTheInstanceCanStartAgain) {
  RecordingHandler handler;
  controller_.setComponentHandler(&handler);
  // One reference is the handler's own and the other the controller's; terminating has to give the
  // latter back.
  EXPECT_EQ(handler.ReferenceCount(), 2u);
  EXPECT_EQ(plugin_.Application().ReferenceCount(), 2u);

  ASSERT_EQ(component_.terminate(), vst3::kResultOk);
  EXPECT_EQ(handler.ReferenceCount(), 1u);
  EXPECT_EQ(plugin_.Application().ReferenceCount(), 1u);
  EXPECT_EQ(controller_.getParameterCount(), 0);

  // This time without a host context. A count of 37 again shows that the list was rebuilt and not
  // added to.
  ASSERT_EQ(component_.initialize(nullptr), vst3::kResultOk);
  EXPECT_EQ(controller_.getParameterCount(), 37);
  EXPECT_EQ(component_.getBusCount(vst3::EMediaType::Audio, vst3::EBusDirection::Output), 1);
  plugin_.Start();
  plugin_.SelectPreset(kBellsPreset);
  EXPECT_THAT(Peak(Render(plugin_, Channels<float>(2, std::vector<float>(8192)), 2)[0]),
              testing::AllOf(testing::Gt(0.01), testing::Lt(1)));
}

}  // namespace
