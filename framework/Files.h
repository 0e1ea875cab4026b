#pragma once

#include <cstdint>
#include <span>

#include "framework/IStateChunk.h"

/// How saving or loading a program or bank file ended.
enum class EFileResult : int32_t {
  Ok,
  Unwritable,
  Unreadable,
  TooLarge,
  NotAProgram,
  NotABank,
  OtherPlugIn,
  OtherVersion,
  Damaged,
};

/// Reads the whole file, unless it is longer than `maxSize`.
EFileResult ReadFileBytes(const char* path, int maxSize, IStateChunk& bytes);

/// Writes beside `path` and takes its place once complete, so that a failure at any point leaves
/// the old file as it was.
EFileResult ReplaceFileBytes(const char* path, std::span<const uint8_t> bytes);
