/*
 * Converts between a plug-in's presets and the bytes of program and bank files. Two variants
 * exist, plain normalised floats or a size and an opaque chunk; writing picks one by UsesChunks(),
 * reading by the header's fxMagic. Reading moves a single position forward from record to record,
 * so records must be read in file order. In a file of values, each program reaches its slot by way
 * of the live parameters: the values are applied to them, and the result is then stored in the
 * current preset. The writers and appliers at the end take the plug-in lock before they touch
 * values or presets.
 */
#include "framework/ProgramFile.h"

#include <algorithm>

#include "framework/DrovaBase.h"
#include "framework/ProgramFormat.h"

namespace {

using enum EFileResult;

// Copies the record's memory as it is, so a record must already have the file's layout: big-endian
// fields and no padding.
template <typename Record>
void Append(IStateChunk& bytes, const Record& record) {
  bytes.AppendBytes(&record, sizeof record);
}

// False once `position` has turned negative, which is how ReadBytes reports a record that it could
// not read.
template <typename Record>
bool Read(const IStateChunk& bytes, int& position, Record& record) {
  position = bytes.ReadBytes(&record, sizeof record, position);
  return position >= 0;
}

// Leaves byteSize at its default of 0, which is right for a file of values; MakeOpaqueFile fills
// it in for the other variant.
template <typename Header>
Header MakeHeader(const DrovaBase& plug) {
  Header header;
  header.file.fxMagic = plug.UsesChunks() ? Header::kOpaqueMagic : Header::kValuesMagic;
  header.file.version = Header::kVersion;
  header.file.fxID = plug.GetUniqueID();
  header.file.fxVersion = plug.ReadEffectVersion(/*decimal=*/true);
  return header;
}

IProgramHeader MakeProgramHeader(const DrovaBase& plug, int presetIndex) {
  auto header = MakeHeader<IProgramHeader>(plug);
  header.numParams = plug.GetParameterCount();
  // prgName has 28 bytes, so at most 27 of the name are kept in front of the terminator.
  CopyText(header.prgName, plug.PresetNameAt(presetIndex).c_str());
  return header;
}

template <typename Header>
IStateChunk MakeOpaqueFile(Header header, const IStateChunk& chunk) {
  const BigEndian<int32_t> chunkSize = chunk.GetSize();
  // Counts the whole file, header included: a chunk of 100 bytes gives 56 + 4 + 100 = 160 for a
  // program and 156 + 4 + 100 = 260 for a bank.
  header.file.byteSize = static_cast<int>(sizeof header + sizeof chunkSize) + chunk.GetSize();
  IStateChunk bytes;
  Append(bytes, header);
  Append(bytes, chunkSize);
  bytes.AppendChunk(chunk);
  return bytes;
}

void AppendValue(IStateChunk& bytes, double normalized) {
  // The cast selects BigEndian<float>; a double has eight bytes and would not fit the four-byte
  // field.
  Append(bytes, BigEndian(static_cast<float>(normalized)));
}

// Reads the slot's stored state instead of recalling it, so writing a bank leaves the current
// sound alone. The state is read as one double for each parameter, in parameter order, and
// normalised here.
void AppendStoredProgram(IStateChunk& bytes, const DrovaBase& plug, int presetIndex) {
  Append(bytes, MakeProgramHeader(plug, presetIndex));
  int position = 0;
  for (int i = 0; i < plug.GetParameterCount(); ++i) {
    double stored = 0;
    position = plug.PresetAt(presetIndex)->state.ReadDouble(stored, position);
    AppendValue(bytes, plug.ParameterAt(i)->NormalizeValue(stored));
  }
}

// For a plug-in that does not use chunks this is false even with the opaque magic, and IsReadable
// then refuses the file.
template <typename Header>
bool IsOpaque(const DrovaBase& plug, const Header& header) {
  return plug.UsesChunks() && header.file.fxMagic == Header::kOpaqueMagic;
}

/// Whether this is the kind of file that `Header` begins, in a variant that the plug-in reads.
template <typename Header>
bool IsReadable(const DrovaBase& plug, const Header& header) {
  // chunkMagic is the same in both kinds of file; fxMagic is what tells a program from a bank.
  return header.file.chunkMagic == IFileHeader::kMagic &&
         (header.file.fxMagic == Header::kValuesMagic || IsOpaque(plug, header));
}

// Values are matched to parameters by order alone, so the counts must be equal. ApplyProgramBytes
// asks this of opaque files too.
bool FitsParameters(const DrovaBase& plug, const IProgramHeader& header) {
  return header.file.version == IProgramHeader::kVersion &&
         header.numParams == plug.GetParameterCount();
}

// Answers where the plug-in's own state begins, behind the size and the header that
// WriteChunkHeader put in front of it.
int FindOpaqueState(const IStateChunk& bytes, int position) {
  BigEndian<int32_t> chunkSize;
  Read(bytes, position, chunkSize);
  DrovaBase::ReadChunkHeader(bytes, position);
  return position;
}

/// A value that is missing or not a number leaves its parameter as it is.
void ApplyValues(DrovaBase& plug, const IStateChunk& bytes, int& position) {
  BigEndian<float> value;
  for (int i = 0; i < plug.GetParameterCount() && Read(bytes, position, value); ++i) {
    if (const auto normalized = ClampNormalized(value)) {
      plug.ParameterAt(i)->ApplyNormalized(*normalized);
    }
  }
}

void StoreUnderName(DrovaBase& plug, const IProgramHeader& header) {
  // The explicit size bounds the read, since a name may fill all 28 bytes.
  plug.ModifyCurrentPreset(ITextBuf(header.prgName, sizeof header.prgName).Get());
}

// Refuses a program before anything in the plug-in has changed. Inside a bank of values each
// program must itself hold values, not a chunk.
bool ApplyBankProgram(DrovaBase& plug, const IStateChunk& bytes, int& position, int presetIndex) {
  IProgramHeader header;
  if (!Read(bytes, position, header) || header.file.chunkMagic != IFileHeader::kMagic ||
      header.file.fxMagic != IProgramHeader::kValuesMagic || !FitsParameters(plug, header)) {
    return false;
  }
  // Makes the slot current, because StoreUnderName writes to the current one. A parameter whose
  // value is unusable then keeps what this slot had.
  plug.RecallPreset(presetIndex);
  ApplyValues(plug, bytes, position);
  StoreUnderName(plug, header);
  return true;
}

}  // namespace

// Takes the values from the live parameters and not from the stored slot, so edits that were not
// stored yet are in the file.
IStateChunk WriteProgramBytes(DrovaBase& plug) {
  const IMutexGuard guard(plug.GetLock());
  const IProgramHeader header = MakeProgramHeader(plug, plug.GetCurrentPresetIndex());
  IStateChunk bytes;
  if (plug.UsesChunks()) {
    DrovaBase::WriteChunkHeader(bytes);
    plug.WriteStateChunk(bytes);
    return MakeOpaqueFile(header, bytes);
  }
  Append(bytes, header);
  for (int i = 0; i < plug.GetParameterCount(); ++i) {
    AppendValue(bytes, plug.ParameterAt(i)->CurrentNormalized());
  }
  return bytes;
}

IStateChunk WriteBankBytes(DrovaBase& plug) {
  const IMutexGuard guard(plug.GetLock());
  auto header = MakeHeader<IBankHeader>(plug);
  header.numPrograms = plug.GetPresetCount();
  header.currentProgram = plug.GetCurrentPresetIndex();
  IStateChunk bytes;
  if (plug.UsesChunks()) {
    DrovaBase::WriteChunkHeader(bytes);
    plug.SerializePresets(bytes);
    return MakeOpaqueFile(header, bytes);
  }
  Append(bytes, header);
  for (int i = 0; i < plug.GetPresetCount(); ++i) AppendStoredProgram(bytes, plug, i);
  return bytes;
}

EFileResult ApplyProgramBytes(DrovaBase& plug, const IStateChunk& bytes) {
  int position = 0;
  IProgramHeader header;
  // The checks run from general to specific, so the answer names the first mismatch: the kind of
  // file, then the plug-in, then the parameter layout.
  if (!Read(bytes, position, header) || !IsReadable(plug, header)) return NotAProgram;
  if (header.file.fxID != plug.GetUniqueID()) return OtherPlugIn;
  if (!FitsParameters(plug, header)) return OtherVersion;

  const IMutexGuard guard(plug.GetLock());
  EFileResult result = Ok;
  if (!IsOpaque(plug, header)) {
    ApplyValues(plug, bytes, position);
  } else if (plug.ReadStateChunk(bytes, FindOpaqueState(bytes, position)) < 0) {
    result = Damaged;
  }
  if (result == Ok) StoreUnderName(plug, header);
  // Runs after a failure too: a good program is recalled from the slot it was just stored in,
  // while a damaged chunk gives way to what the slot already held.
  plug.RecallPreset(plug.GetCurrentPresetIndex());
  return result;
}

EFileResult ApplyBankBytes(DrovaBase& plug, const IStateChunk& bytes) {
  int position = 0;
  IBankHeader header;
  if (!Read(bytes, position, header) || !IsReadable(plug, header)) return NotABank;
  if (header.file.fxID != plug.GetUniqueID()) return OtherPlugIn;

  const IMutexGuard guard(plug.GetLock());
  if (IsOpaque(plug, header)) {
    return plug.UnserializePresets(bytes, FindOpaqueState(bytes, position)) < 0 ? Damaged : Ok;
  }

  // 128 programs for 64 slots apply the first 64; 10 programs leave the slots from index 10 on
  // untouched.
  const int count = std::min<int>(header.numPrograms, plug.GetPresetCount());
  int applied = 0;
  while (applied < count && ApplyBankProgram(plug, bytes, position, applied)) ++applied;

  // Only a recall makes values sound, so one follows also when the file names no slot to end on.
  const bool complete = applied >= count;
  const bool recalled = complete && plug.RecallPreset(header.currentProgram);
  // If the second of three programs is damaged, `applied` is 1, so slot 0 is recalled and the
  // answer is Damaged.
  if (!recalled && applied > 0) plug.RecallPreset(applied - 1);
  return complete ? Ok : Damaged;
}
