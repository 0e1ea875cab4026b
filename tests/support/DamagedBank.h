#pragma once

#include <cstddef>
#include <string>

#include "framework/ProgramFormat.h"

/// A bank of values, as a plug-in with that many parameters saves it, whose program `index` claims
/// to be an opaque one, which no such bank holds: a load applies the programs in front of it.
inline std::string WithProgramDamaged(std::string bank, int index, int parameterCount) {
  const size_t programSize = sizeof(IProgramHeader) + sizeof(float) * parameterCount;
  const size_t fxMagic = sizeof(IBankHeader) + programSize * index + offsetof(IFileHeader, fxMagic);
  return bank.replace(fxMagic, 4, "FPCh");
}
