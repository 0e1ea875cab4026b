/*
 * Checks program and bank files byte by byte, in the form that lists normalized floats and in the
 * form that carries an opaque chunk. Helpers assemble valid files from parts, and single bytes are
 * then patched to reach each refusal. Loading is judged by its result code, by the values the
 * plug-in heard and by the preset names. A refused program must leave all of these alone, whereas
 * a damaged bank keeps the programs in front of the damage.
 */
#include <gmock/gmock.h>

#include "framework/ProgramFile.h"
#include "tests/framework/Plugs.h"

namespace {

using namespace std::string_literals;
using enum EFileResult;
using testing::ElementsAre;

// Big-endian floats.
const std::string kZero = "\0\0\0\0"s, kQuarter = "\x3E\x80\0\0"s, kHalf = "\x3F\0\0\0"s,
                  kOne = "\x3F\x80\0\0"s, kTwo = "\x40\0\0\0"s, kMinusOne = "\xBF\x80\0\0"s,
                  kNotANumber = "\x7F\xC0\0\0"s;

// A count of zero or less gives an empty string, which ends the recursion.
std::string Repeat(const std::string& bytes, int count) {
  return count > 0 ? bytes + Repeat(bytes, count - 1) : "";
}

// Lays out a 56-byte header followed by the values. The name is cut or zero-padded to 28 bytes,
// and 0x765C is the plug-in version 30300. The parameter count sits in the last byte of its
// big-endian field, at offset 27.
std::string Program(std::string name, const std::string& values, char parameters = 3) {
  name.resize(28);
  return "CcnK\0\0\0\0FxCk\0\0\0\1Qvmx\0\0\x76\x5C\0\0\0"s + parameters + name + values;
}

// The header is 156 bytes long: 28 up to the program count, 4 for the current program and 124
// zeros. The programs follow, each with its own header.
std::string Bank(char count, char current, const std::string& programs) {
  return "CcnK\0\0\0\0FxBk\0\0\0\2Qvmx\0\0\x76\x5C\0\0\0"s + count + "\0\0\0"s + current +
         std::string(124, '\0') + programs;
}

// Overwrites in place, so the length and all other offsets stay the same.
std::string With(std::string bytes, int offset, const std::string& patch) {
  return bytes.replace(offset, patch.size(), patch);
}

IProductConfig ChunkConfig() {
  IProductConfig config = kSmallConfig;
  config.usesChunks = true;
  return config;
}

struct ProgramFile : testing::Test {
  // Every slot starts as "Old" with the values 1, 4 and 440, which makes an untouched slot easy to
  // recognise.
  ProgramFile() { plug.FillPresetsFromState("Old", 4); }
  EFileResult LoadProgram(const std::string& bytes) {
    return ApplyProgramBytes(plug, ChunkOfBytes(bytes));
  }
  EFileResult LoadBank(const std::string& bytes) {
    return ApplyBankBytes(plug, ChunkOfBytes(bytes));
  }

  SmallPlug plug;
};

TEST(ProgramFileBytes, AreThoseOfTheFormatFor35ParametersAnd32Presets) {
  IProductConfig config = kSmallConfig;
  config.parameterCount = 35;
  config.presetCount = 32;
  SmallPlug plug(config);
  plug.FillPresetsFromState("A name of more than 27 characters", 2);
  plug.RecallPreset(1);
  // Edited after the recall and not stored: the program file carries the live 0.5, while the bank
  // writes the stored slot and has 0 there.
  plug.ParameterAt(34)->SetValue(0.5);

  const std::string name = "A name of more than 27 char", start = kOne + kQuarter + kHalf;
  const std::string program = Program(name, start + Repeat(kZero, 31) + kHalf, 35);
  // 56 + 35 * 4 = 196, and the bank below takes 156 + 32 * 196 = 6428.
  EXPECT_EQ(program.size(), 196U);
  EXPECT_EQ(BytesOf(WriteProgramBytes(plug)), program);

  const std::string bank = Bank(32, 1,
                                Repeat(Program(name, start + Repeat(kZero, 32), 35), 2) +
                                    Repeat(Program("empty", Repeat(kZero, 35), 35), 30));
  EXPECT_EQ(bank.size(), 6428U);
  EXPECT_EQ(BytesOf(WriteBankBytes(plug)), bank);
}

TEST_F(ProgramFile, AProgramBecomesTheCurrentPreset) {
  // A name that fills all 28 bytes has no terminator, so reading must stop at the field's end.
  const std::string fullName(28, 'n');
  plug.RecallPreset(2);
  EXPECT_EQ(LoadProgram(Program(fullName, kHalf + kOne + kQuarter)), Ok);
  // Normalized 0.25 is squared by the shape: 40 + 1600 * 0.0625 = 140.
  EXPECT_THAT(plug.heard, ElementsAre(0.5, 10, 140));

  // The second value is cut off after one byte. Loading still succeeds, the values that are
  // missing keep what they were, and the empty name does not replace the old one.
  EXPECT_EQ(LoadProgram(Program("", kQuarter + "\x3F")), Ok);
  EXPECT_THAT(plug.heard, ElementsAre(0.25, 10, 140));
  EXPECT_THAT(plug.PresetNames(), ElementsAre("Old", "Old", fullName, "Old"));
}

TEST_F(ProgramFile, ValuesOutsideTheRangeAreClampedAndNotANumberIsSkipped) {
  EXPECT_EQ(LoadProgram(Program("", kTwo + kNotANumber + kMinusOne)), Ok);
  EXPECT_THAT(plug.heard, ElementsAre(1, 4, 40));
}

TEST_F(ProgramFile, ARefusedFileChangesNothing) {
  const std::string program = Program("New", Repeat(kZero, 3)), bank = Bank(1, 0, program);
  // One byte short of a full header.
  EXPECT_EQ(LoadProgram(program.substr(0, 55)), NotAProgram);
  EXPECT_EQ(LoadProgram(With(program, 0, "RIFF")), NotAProgram);
  EXPECT_EQ(LoadProgram(With(program, 8, "FPCh")), NotAProgram);
  EXPECT_EQ(LoadProgram(bank), NotAProgram);
  EXPECT_EQ(LoadProgram(With(program, 15, "\2")), OtherVersion);
  EXPECT_EQ(LoadProgram(With(program, 16, "Othr")), OtherPlugIn);
  EXPECT_EQ(LoadProgram(With(program, 27, "\2")), OtherVersion);
  EXPECT_EQ(LoadBank(bank.substr(0, 155)), NotABank);
  EXPECT_EQ(LoadBank(With(bank, 8, "FBCh")), NotABank);
  EXPECT_EQ(LoadBank(With(bank, 16, "Othr")), OtherPlugIn);
  // The same mismatch in the parameter count that marks a single program as another version marks
  // a bank as damaged, because here it sits in a program inside the bank.
  EXPECT_EQ(LoadBank(With(bank, 156 + 27, "\4")), Damaged);

  EXPECT_THAT(plug.Values(), ElementsAre(1, 4, 440));
  EXPECT_THAT(plug.PresetNames(), testing::Each("Old"));
}

TEST_F(ProgramFile, ABankFillsTheSlotsThereAreAndEndsOnItsCurrentProgram) {
  const std::string low = Program("Low", Repeat(kZero, 3)), high = Program("High", Repeat(kOne, 3));
  // Five programs meet four slots, so the fifth is dropped.
  EXPECT_EQ(LoadBank(Bank(5, 1, low + high + low + low + high)), Ok);
  EXPECT_THAT(plug.PresetNames(), ElementsAre("Low", "High", "Low", "Low"));
  EXPECT_THAT(plug.heard, ElementsAre(1, 10, 1640));

  // A bank without programs still selects its current one, here slot 3, which holds "Low" from the
  // previous load.
  EXPECT_EQ(LoadBank(Bank(0, 3, "")), Ok);
  EXPECT_EQ(plug.GetCurrentPresetIndex(), 3);
  EXPECT_THAT(plug.heard, ElementsAre(0, 2, 40));
}

TEST_F(ProgramFile, WhatSoundsIsWhatIsShownAfterADamagedBank) {
  const std::string low = Program("Low", Repeat(kZero, 3)), high = Program("High", Repeat(kOne, 3));
  EXPECT_EQ(LoadBank(Bank(4, 0, low + high + With(low, 8, "FPCh") + low)), Damaged);
  EXPECT_THAT(plug.PresetNames(), ElementsAre("Low", "High", "Old", "Old"));
  // The bank names slot 0 as current, but loading broke off at the third program, so the sound is
  // that of the second, the last one read.
  EXPECT_THAT(plug.heard, ElementsAre(1, 10, 1640));

  // Program 99 does not exist; the load succeeds, and what was heard must agree with the
  // parameters.
  EXPECT_EQ(LoadBank(Bank(1, 99, high)), Ok);
  EXPECT_EQ(plug.heard, plug.Values());
}

TEST(OpaqueFiles, CarryTheExactStateOfAPlugInThatUsesChunks) {
  SmallPlug source(ChunkConfig());
  // 3.3 in a whole-number parameter and 0.1 as a double would not survive rounding or a float, so
  // equality proves that the raw state was carried.
  source.MakePresetFromBytes("Exact", ChunkOf({0.1, 3.3, 100.1}));
  source.RecallPreset(0);
  const std::string program = BytesOf(WriteProgramBytes(source));
  // 0x5C = 92 is the file's length: 56 of header, 4 for the chunk length and 32 of chunk. The
  // literal is split because the 'F' would otherwise be read as part of the hex escape.
  EXPECT_EQ(program, With(Program("Exact", "\0\0\0\x20tffp\0\0\1\0"s), 7,
                          "\x5C"
                          "FPCh") +
                         BytesOf(ChunkOf({0.1, 3.3, 100.1})));
  const std::string bank = BytesOf(WriteBankBytes(source));
  // 156 + 4 + 72, where the chunk has 8 leading bytes, 34 for the filled slot and 10 for each of
  // the three free ones.
  EXPECT_EQ(bank.size(), 232U);
  EXPECT_EQ(bank.substr(0, 168), With(Bank(4, 0, "\0\0\0\x48tffp\0\0\1\0"s), 7,
                                      "\xE8"
                                      "FBCh"));

  for (const auto& [bytes, apply] :
       {std::pair{program, &ApplyProgramBytes}, {bank, &ApplyBankBytes}}) {
    SmallPlug plug(ChunkConfig());
    plug.FillAllPresetsFromState();
    // The shortened file goes first, on the same plug-in, so the full load also shows that the
    // failed one did no lasting harm.
    EXPECT_EQ(apply(plug, ChunkOfBytes(bytes.substr(0, bytes.size() - 1))), Damaged);
    EXPECT_EQ(apply(plug, ChunkOfBytes(bytes)), Ok);
    EXPECT_THAT(plug.heard, ElementsAre(0.1, 3.3, 100.1));
    EXPECT_EQ(plug.PresetNameAt(0), "Exact");
  }
}

}  // namespace
