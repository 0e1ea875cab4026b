/*
 * Checks the group that NewPlugIn hands out: which effect types it describes, how it turns
 * exceptions into result codes, and how it ends. The tests replace the fixture's factory to make
 * creation throw or give no plug-in, then call the routines as a host would.
 */
#include <gmock/gmock.h>

#include <new>
#include <stdexcept>

#include "framework/rtas/DrovaGroup.h"
#include "tests/framework/rtas/ProbePlug.h"

namespace {

using RTASGroup = RTASProbeTest;

TEST_F(RTASGroup, GivesEachReadableConfigurationTheNextTypeCodeWhileThereIsOne) {
  // "x-1" and "3" are skipped without using up a code. "5-6" gets ZSN1, "7-8" ZSN2 and "0-9" ZSN3,
  // so "2-2" is readable but finds no code left.
  Reopen("x-1 5-6  7-8 3 0-9 2-2");
  std::vector<std::tuple<std::string, int, int>> types;
  RTASTypeInfo type;
  // Types are numbered from 1, and the first refusal ends the loop.
  for (int i = 1; host->routines->describeType(host->group, i, type) == kRTASNoError; ++i) {
    types.emplace_back(FourCharText(type.typeID), type.inputStem, type.outputStem);
  }
  EXPECT_EQ(types, (decltype(types){{"ZSN1", 5, 6}, {"ZSN2", 8, 12}, {"ZSN3", -1, -1}}));
}

TEST_F(RTASGroup, AnswersFailuresWithResultCodes) {
  const struct {
    void (*fail)();
    int expected;
  } cases[] = {{[] { throw std::bad_alloc(); }, kRTASOutOfMemory},
               {[] { throw uint32_t{1400}; }, 1400},
               {[] { throw std::logic_error(""); }, kRTASFailed}};
  CEffectProcess* process = nullptr;
  for (const auto& c : cases) {
    // The call throws; the nullptr after the comma only gives the lambda something to return.
    factory = [&c] { return c.fail(), nullptr; };
    EXPECT_EQ(host->routines->instantiateType(host->group, {FourCharCode("ZSN1"), 44100}, process),
              c.expected);
    EXPECT_EQ(process, nullptr);
  }
  // The last factory still throws, yet the answer is that of a bad argument.
  EXPECT_EQ(host->routines->instantiateType(host->group, {FourCharCode("none"), 44100}, process),
            kRTASBadArgument);
  EXPECT_EQ(host->routines->render(nullptr, {}), kRTASBadArgument);
}

TEST_F(RTASGroup, MakesAHarmlessProcessWhenThereIsNoPlugIn) {
  factory = [] { return nullptr; };
  const RTASInstance instance(*host);

  int count = -1;
  instance.Call(&RTASRoutines::countControls, count);
  EXPECT_EQ(count, 0);
  // Distinct values show that the call leaves the rectangle untouched.
  HostRect bounds = {1, 2, 3, 4};
  instance.Call(&RTASRoutines::getEditorBounds, bounds);
  EXPECT_EQ(bounds, (HostRect{1, 2, 3, 4}));
  EXPECT_EQ(instance.Call(&RTASRoutines::buildEditorView), kRTASFailed);
  EXPECT_EQ(instance.Load({1.0}), kRTASBadChunk);
  EXPECT_EQ(instance.ControlUnderMouse(), 0);
  instance.Call(&RTASRoutines::connectSideChain, true);
  instance.Render({{1}}, 1);
}

TEST_F(RTASGroup, IsMadeOnceAndTakesLeftOverProcessesWithItWhenTheModuleCloses) {
  CEffectGroup* group = nullptr;
  EXPECT_EQ(NewPlugIn(&group), kRTASNoError);
  EXPECT_EQ(group, host->group);

  CEffectProcess* process = nullptr;
  // Nothing here disposes of this process, so closing the module has to release its MIDI client.
  host->routines->instantiateType(group, {FourCharCode("ZSN1"), 44100}, process);
  EXPECT_EQ(host->midiClientCount, 1);
  EXPECT_EQ(WinPlugInClose(), kRTASNoError);
  EXPECT_EQ(host->midiClientCount, 0);
  EXPECT_EQ(NewPlugIn(&group), kRTASFailed);
}

}  // namespace
