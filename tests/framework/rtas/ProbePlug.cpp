/*
 * Supplies the functions through which the framework gets its product and plug-in, both answered
 * from the fixture's static members. Reopen fills those members and then opens the linked-in
 * module, and the factory it installs leaves the newest plug-in in the fixture's plug pointer.
 */
#include "tests/framework/rtas/ProbePlug.h"

#include <array>

#include "tests/framework/Plugs.h"
#include "tests/support/DamagedBank.h"
#include "tests/support/ScratchFolder.h"

const IProductInfo& ProductInfo() { return RTASProbeTest::product; }

std::unique_ptr<DrovaBase> CreatePlugInstance() { return RTASProbeTest::factory(); }

ProbePlug::ProbePlug(const IProductConfig& config) : DrovaRTAS(config) {
  ParameterAt(kGain)->SetupDouble("Gain", 0.1, -1, 3, 0.01, "", "", 2);
  ParameterAt(kCount)->SetupInt("Count", 4, 2, 10);
  ParameterAt(kMode)->SetupEnum("Mode", 1, 3);
  for (const char* text : {"low", "mid", "high"}) {
    // The count so far serves as the next value, so low, mid and high become 0, 1 and 2.
    ParameterAt(kMode)->AddValueText(ParameterAt(kMode)->CountValueTexts(), text);
  }
  ParameterAt(kSwitch)->SetupBool("Switch", true);
  ParameterAt(kSwitch)->SetAutomatable(false);
  // Has to follow the set-up calls, as it takes the values that they leave behind.
  FillPresetsFromState("First", 1);
  MakePresetFromValues("Second", std::array{-0.5, 8.0, 0.0, 0.0});
  MakePresetFromValues("Third", std::array{2.0, 10.0, 2.0, 1.0});
}

void ProbePlug::ProcessDoubleBlock(double** inputs, double** outputs, int frames) {
  // Runs before any sample is written, so a test can act in the middle of a block.
  if (duringBlock) duringBlock();
  for (int channel = 0; channel < GetOutputCount(); ++channel) {
    // Reads an input for each output, so there must be at least as many input pointers as outputs.
    for (int i = 0; i < frames; ++i) outputs[channel][i] = 2 * inputs[channel][i];
  }
}

std::vector<double> ProbePlug::Values() const {
  std::vector<double> values(GetParameterCount());
  for (int i = 0; i < GetParameterCount(); ++i) values[i] = ParameterAt(i)->GetValue();
  return values;
}

void RTASProbeTest::Reopen(const char* channelIO) {
  // Closes the old module before its product changes. Assigning below would not do, since the new
  // host would be built before the old one was destroyed.
  host.reset();
  product = {};
  product.config = {.parameterCount = 4,
                    .channelIO = channelIO,
                    .presetCount = 4,
                    .effectName = "Probe",
                    .uniqueID = kChunkID};
  product.typeIDs = {FourCharCode("ZSN1"), FourCharCode("ZSN2"), FourCharCode("ZSN3")};
  factory = [this] {
    auto made = std::make_unique<ProbePlug>(product.config);
    // Borrowed: the caller of the factory owns the plug-in, and this pointer dangles once that
    // instance is gone.
    plug = made.get();
    return made;
  };
  host = std::make_unique<RTASTestHost>(kLinkedExports);
}

void RTASProbeTest::SaveBankWithThirdProgramDamaged(FakeEditor& editor,
                                                    const ScratchFolder& folder) const {
  editor.path = folder.PathOf("a.fxb");
  plug->SaveFxbBank("");
  // Records count from 0, so 2 is the third program.
  folder.Write("a.fxb", WithProgramDamaged(folder.Read("a.fxb"), 2, plug->GetParameterCount()));
}
