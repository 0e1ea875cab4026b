/*
 * Saves and loads program and bank files at the user's request. Each public operation asks the
 * editor for a path and passes it to Save or Load, together with the function that writes or
 * applies that kind of file. An empty path ends the operation silently; any other outcome goes
 * through Report, which shows a message on failure and turns the result into true or false.
 */
#include "framework/DrovaBase.h"
#include "framework/ProgramFile.h"

namespace {

using enum EFileResult;

constexpr char kProgramExtension[] = "fxp";
constexpr char kBankExtension[] = "fxb";
// Well over a hundred times the size of a real bank.
constexpr int kMaxFileSize = 1 << 20;

// Ok has no entry, which is why a success shows no message.
constexpr struct {
  EFileResult result;
  const char* text;
} kFailures[] = {
    {Unwritable, "The file could not be written. Check that the folder is writable and not full."},
    {Unreadable, "The file could not be read."},
    {TooLarge, "The file is too large to be a program or a bank."},
    {NotAProgram, "The file is not a program that this plug-in can load."},
    {NotABank, "The file is not a bank that this plug-in can load."},
    {OtherPlugIn, "The file was saved by another plug-in."},
    {OtherVersion, "The file was saved by an incompatible version of this plug-in."},
    {Damaged, "The file is damaged. Any presets in front of the damage have been loaded."},
};

// Needs an open editor. Save and Load ensure this by returning early on an empty path, which is
// what AskForFile gives without an editor.
bool Report(const DrovaBase& plug, EFileResult result) {
  for (const auto& failure : kFailures) {
    if (failure.result == result) plug.GetEditor()->ShowError(failure.text);
  }
  return result == Ok;
}

bool Save(DrovaBase& plug, const ITextBuf& path, decltype(WriteProgramBytes)& write) {
  if (path.GetLength() == 0) return false;
  // The whole content is built in memory before the file is touched.
  return Report(plug, ReplaceFileBytes(path.Get(), write(plug).GetBytes()));
}

bool Load(DrovaBase& plug, const ITextBuf& path, decltype(ApplyProgramBytes)& apply) {
  if (path.GetLength() == 0) return false;
  IStateChunk bytes;
  EFileResult result = ReadFileBytes(path.Get(), kMaxFileSize, bytes);
  if (result == Ok) result = apply(plug, bytes);
  // A damaged file may have been applied in part, so the host hears of it as of a whole one.
  if (result == Ok || result == Damaged) {
    // Both calls reach the host, so the plug-in lock must be free here. A file that was rejected
    // outright changes nothing, and the host is not told.
    plug.NotifyHostPresetChanged();
    plug.SendLoadedValuesToHost();
  }
  // Comes last, so that the host is up to date before a message appears. A damaged file answers
  // false even though some of it may have been loaded.
  return Report(plug, result);
}

}  // namespace

ITextBuf DrovaBase::AskForFile(EFileAction action, const char* defaultName, const char* extension) {
  if (!editor_) return ITextBuf();
  // Goes in as the suggested name and comes back as the chosen path.
  ITextBuf path(defaultName);
  editor_->AskForFileName(path, action, lastFileFolder_, extension);
  return path;
}

bool DrovaBase::SaveFxpProgram(const char* defaultName) {
  return Save(*this, AskForFile(EFileAction::Save, defaultName, kProgramExtension),
              WriteProgramBytes);
}

bool DrovaBase::SaveFxbBank(const char* defaultName) {
  return Save(*this, AskForFile(EFileAction::Save, defaultName, kBankExtension), WriteBankBytes);
}

bool DrovaBase::LoadFxpProgram() {
  return Load(*this, AskForFile(EFileAction::Open, "", kProgramExtension), ApplyProgramBytes);
}

bool DrovaBase::LoadFxbBank() {
  return Load(*this, AskForFile(EFileAction::Open, "", kBankExtension), ApplyBankBytes);
}
