#pragma once

#include "framework/Files.h"
#include "framework/IStateChunk.h"

class DrovaBase;

// Between an instance and the bytes of a program or bank file. Each operation holds the plug-in
// lock throughout, so audio never runs with half a program. [any thread]

/// The current sound, under the current preset's name.
IStateChunk WriteProgramBytes(DrovaBase& plug);
/// Every preset slot.
IStateChunk WriteBankBytes(DrovaBase& plug);

/// Stores the program in the current slot and recalls it. A refused one changes nothing.
EFileResult ApplyProgramBytes(DrovaBase& plug, const IStateChunk& bytes);
/// The programs in front of a damaged one stay applied.
EFileResult ApplyBankBytes(DrovaBase& plug, const IStateChunk& bytes);
