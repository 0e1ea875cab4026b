/*
 * Checks how parameters appear to an RTAS host as numbered controls. Control 1 is the master
 * bypass, so parameter 0 is control 2 and the rest follow. Values cross the border as integers
 * over the full 32-bit range, mapped linearly to the real value without the parameter's curve.
 * Changes from the plug-in arrive at the host as touch, change and release reports, which
 * TakeReports collects, while changes from the host appear in the plug-in's values and its list of
 * changed parameters.
 */
#include <gmock/gmock.h>

#include <functional>

#include "tests/framework/Plugs.h"
#include "tests/framework/rtas/ProbePlug.h"
#include "tests/support/ScratchFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RTASParameters = RTASProbeTest;

/// What the host hears when the plug-in sends it every value: a touch, a change to the value that
/// the control now holds and a release, for each parameter in order.
std::vector<ControlReport> EveryValueAsAnEdit(const RTASInstance& instance) {
  using enum ControlReport::EKind;
  // The values are read from the controls at the moment of the call, so this has to run after the
  // change under test.
  std::vector<ControlReport> reports;
  for (int control = ControlOf(ProbePlug::kGain); control <= ControlOf(ProbePlug::kSwitch);
       ++control) {
    reports.insert(reports.end(), {{Touched, control},
                                   {Changed, control, instance.ControlValue(control)},
                                   {Released, control}});
  }
  return reports;
}

TEST_F(RTASParameters, FollowTheMasterBypassAsControlsOfTheirKind) {
  const RTASInstance instance(*host);
  const struct {
    const char* name;
    int32_t id;
    int steps;
    const char* text;
    int16_t automatable;
  } expected[] = {{"Master Bypass", FourCharCode("bypa"), 2, "Off", 1},
                  {"Gain", 0x206C6420, 401, "0.10", 1},
                  {"Count", 0x206C6421, 9, "4", 1},
                  {"Mode", 0x206C6422, 3, "mid", 1},
                  {"Switch", 0x206C6423, 2, "on", 0}};

  int control = 0;
  for (const auto& e : expected) {
    SCOPED_TRACE(++control);
    RTASControlInfo info;
    int16_t automatable = -1;
    int defaultValue = 0;
    instance.Call(&RTASRoutines::describeControl, control, info);
    instance.Call(&RTASRoutines::canAutomateControl, control, automatable);
    instance.Call(&RTASRoutines::getControlDefault, control, defaultValue);
    // Only the first control may claim to be the bypass.
    EXPECT_EQ(std::tuple(info.id, info.stepCount, info.isMasterBypass, automatable),
              std::tuple(e.id, e.steps, control == 1, e.automatable));
    EXPECT_EQ(instance.ControlName(control), e.name);
    EXPECT_EQ(instance.ControlText(control), e.text);
    EXPECT_EQ(instance.ControlValue(control), defaultValue);
  }
  // Given a shorter length, the name is replaced by an abbreviation that fits instead of being cut
  // off.
  EXPECT_EQ(instance.ControlName(kBypassControl, 7), "MByp");
  EXPECT_EQ(instance.ControlName(kBypassControl, 2), "By");
}

TEST_F(RTASParameters, TakeRealValuesFromTheHostWithoutTheirCurveAndWithinTheirRange) {
  const RTASInstance instance(*host);
  // A quarter of the way up the integer range, where gain is 0. The small tolerance below allows
  // for the conversion from an integer.
  instance.SetControl(2, INT_MIN / 2);
  instance.SetControl(3, INT_MAX);
  instance.SetControl(4, INT_MIN + 1000);
  instance.SetControl(5, 0);
  instance.SetControl(kBypassControl, INT_MAX);
  EXPECT_THAT(plug->Values(), ElementsAre(testing::DoubleNear(0, 1e-8), 10, 0, 0));
  // Setting the bypass control adds nothing here, since it belongs to no parameter.
  EXPECT_THAT(plug->changed, ElementsAre(kGain, kCount, kMode, kSwitch));

  plug->ParameterAt(kGain)->SetupDouble("Gain", 0, 0, 1, 0.01);
  instance.SetControl(2, INT_MAX);
  EXPECT_EQ(plug->Values()[kGain], 1);
}

TEST_F(RTASParameters, ReachTheHostAsGesturesAndAreNotRoundedByItsEcho) {
  const RTASInstance instance(*host);
  plug->BeginHostParameterEdit(kGain);
  // Halfway along the control's curve is real value 0, only a quarter of the way up the range,
  // hence INT_MIN / 2 in the report.
  plug->SetParameterFromGUI(kGain, 0.5);
  plug->EndHostParameterEdit(kGain);
  EXPECT_THAT(host->TakeReports(),
              ElementsAre(ControlReport{Touched, 2}, ControlReport{Changed, 2, INT_MIN / 2},
                          ControlReport{Released, 2}));

  // A host sends back what it was told. Converting that integer again could leave gain slightly
  // off zero, so the comparison is exact, and gain may be listed as changed only once.
  instance.SetControl(2, INT_MIN / 2);
  EXPECT_EQ(plug->Values()[kGain], 0);
  EXPECT_THAT(plug->changed, ElementsAre(kGain));
}

TEST_F(RTASParameters, AllReachTheHostWhenThePresetChanges) {
  const RTASInstance instance(*host);
  plug->ParameterAt(kCount)->SetValue(7.9);
  plug->NotifyHostPresetChanged();

  EXPECT_EQ(host->TakeReports(), EveryValueAsAnEdit(instance));
  EXPECT_EQ(instance.ControlText(3), "7");
}

TEST_F(RTASParameters, AllReachTheHostOnceAfterAFileLoadsInWholeOrInPart) {
  const RTASInstance instance(*host);
  const ScratchFolder folder;
  FakeEditor& editor = FakeEditor::BindTo(*plug);
  SaveBankWithThirdProgramDamaged(editor, folder);
  // The third preset is selected so that the program file holds its values, which the second case
  // expects to see.
  plug->RecallPreset(2);
  editor.path = folder.PathOf("a.fxp");
  plug->SaveFxpProgram("");

  const struct {
    const char* file;
    std::function<bool()> load;
    std::vector<std::string> shown;
  } cases[] = {{"a.fxb", [&] { return plug->LoadFxbBank(); }, {"-0.50", "8", "low", "off"}},
               {"a.fxp", [&] { return plug->LoadFxpProgram(); }, {"2.00", "10", "high", "on"}}};
  for (const auto& c : cases) {
    plug->RecallPreset(0);
    plug->NotifyHostPresetChanged();
    // Discards the reports of the reset, leaving only those that the load causes.
    host->TakeReports();
    editor.path = folder.PathOf(c.file);
    // The result is not checked, because one of the programs in the bank is damaged; what counts
    // is that the host hears every value exactly once either way.
    c.load();

    EXPECT_EQ(host->TakeReports(), EveryValueAsAnEdit(instance)) << c.file;
    std::vector<std::string> shown;
    for (int control = ControlOf(kGain); control <= ControlOf(kSwitch); ++control) {
      shown.push_back(instance.ControlText(control));
    }
    EXPECT_EQ(shown, c.shown) << c.file;
  }
}

TEST_F(RTASParameters, IgnoreIndicesThatNameNone) {
  const RTASInstance instance(*host);
  // Parameters are 0 to 3, so -1 and 4 lie just outside, and the extremes catch arithmetic that
  // would overflow when shifting between index and control.
  for (const int index : {INT_MIN, -1, 4, INT_MAX}) {
    plug->BeginHostParameterEdit(index);
    plug->SendParameterValueToHost(index, 1);
    plug->EndHostParameterEdit(index);
  }
  // The bypass is a valid control but has no parameter behind it, so nothing may be marked as
  // changed.
  plug->SetParameterFromHost(kBypassControl);
  for (const int control : {INT_MIN, 0, 6, INT_MAX}) {
    int16_t automatable = -1;
    instance.Call(&RTASRoutines::canAutomateControl, control, automatable);
    EXPECT_EQ(automatable, 0);
    EXPECT_EQ(instance.Call(&RTASRoutines::changeControlForHost, control, 1), kRTASBadArgument);
    plug->SetParameterFromHost(control);
  }
  EXPECT_THAT(host->TakeReports(), IsEmpty());
  EXPECT_THAT(plug->changed, IsEmpty());
}

}  // namespace
